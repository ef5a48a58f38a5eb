#pragma once

class QWidget;

// Moves the secondary window `window` so that its frame is centred on the frame of the window
// that owns it. Secondary windows open there the first time; later they open where the user
// left them. Does nothing for a window without an owner.
void CentreOnOwner(QWidget *window);

// What a secondary window does each time it is shown, from its showEvent: centred on its owner
// the first time (`placed` keeps that it was), later where the user left it; then raised and
// activated, so that the user's next key goes to it even where the window manager gives a new
// tool window no focus.
void ShowOverOwner(QWidget *window, bool &placed);

#pragma once

class QWidget;

// Moves the secondary window `window` so that its frame is centred on the frame of the window
// that owns it. Secondary windows open there the first time; later they open where the user
// left them. Does nothing for a window without an owner.
void CentreOnOwner(QWidget *window);

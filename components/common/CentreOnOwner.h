#pragma once

class QWidget;

// Moves the secondary window `window` so that its frame is centred on the frame of the window
// that owns it. Secondary windows open there the first time; later they open where the user
// left them. Does nothing for a window without an owner.
void CentreOnOwner(QWidget *window);

// Whether the middle of the window's frame lies on the screen its owner is on: a window left on
// one monitor while its owner moved to another is not. True for a window without an owner.
bool OnOwnersScreen(const QWidget *window);

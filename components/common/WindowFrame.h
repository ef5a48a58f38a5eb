#pragma once

#include <QMargins>
#include <QWidget>

// The frame around a window on each side: none before the window manager has framed it, and none
// at all without a window manager. The native window reads the frame the window manager
// announces each time it changes; the widget's own frame geometry may still hold the one from
// before.
QMargins frameOf(const QWidget *window);

// A window manager that announces no frames leaves the toolkit to measure them from the window
// it put the program's window into, and that window may hold a drop shadow and resize borders
// as well (tens of pixels on each side). Where the shell finds such a manager, frames are taken
// as none: a window then stands a frame's width off its place rather than losing its controls.
void setFramesUntold(bool untold);

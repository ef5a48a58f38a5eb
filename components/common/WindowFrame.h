#pragma once

#include <QMargins>
#include <QWidget>
#include <QWindow>

// The frame round a window on each side: none before the window manager has framed it, none
// without a window manager, and none while measured frames are ignored. It is read from the native
// window, which follows every frame the manager reports; the widget's frame geometry may lag.
QMargins frameOf(const QWidget *window);
QMargins frameOf(const QWindow *window);

// A window manager that reports no frames leaves Qt to measure them from the window it put the
// program's window into, which may hold a drop shadow and resize borders too (tens of pixels a
// side). The shell ignores such measurements: a window is then a frame's width off its
// place rather than losing its controls off the screen's edge.
void setMeasuredFramesIgnored(bool ignored);

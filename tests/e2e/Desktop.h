#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

// What a person at the X display does and sees: windows found by their caption, the pointer
// and the keyboard driven through xdotool, and the pixels the screen shows. Nothing here knows
// the program under test; it only talks to the X server.
namespace Desktop {

// Windows whose caption is exactly `caption`; `mappedOnly` leaves out the hidden ones.
QStringList windows(const QString &caption, bool mappedOnly = true);
// Every mapped window, captioned or not (an open menu has no caption).
QStringList mappedWindows();
// The window's place on the screen, in screen pixels; empty when it is gone.
QRect geometry(const QString &window);

// Pointer moves wait until the X server reports the pointer at its new place.
void moveTo(const QPoint &point);
// Moves through every point in one go, with no pause and no wait between them.
void sweep(const QList<QPoint> &points);
void click(const QPoint &point);
// The window that holds the keyboard focus.
QString focusedWindow();
// Gives the window the keyboard focus; without a window manager nobody else does.
void focus(const QString &window);
// Keys in xdotool's names: "Escape", "alt+s", "ctrl+a".
void key(const QString &keys);
void type(const QString &text);

QImage grab(const QRect &area);

} // namespace Desktop

#pragma once

#include <QByteArray>

// The window system the program asks Qt for. The guide places its popups beside the board,
// which a Wayland compositor does not let a client do; X11 does, also through XWayland.
namespace PlatformChoice {

// The QT_QPA_PLATFORM value to set before the application starts, or empty to leave Qt's own
// choice. When both displays are there and the user chose no platform: X11 first (Wayland if it
// cannot connect) where windows on X11 go where the program puts them; else Wayland first,
// where the compositor at least spreads the windows out.
QByteArray preferred(bool waylandDisplay, bool x11Display, bool platformChosen, bool x11Places);

// Whether the running platform lets the compositor, not the program, place windows.
bool compositorPlaces(const QString &platformName);

} // namespace PlatformChoice

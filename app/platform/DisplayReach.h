#pragma once

#include <QByteArray>
#include <QString>

// Whether the program can reach a display before it starts the application: where Qt cannot
// open any of the displays its platform list names, it aborts with a plugin message and a core.
// X11 and Wayland are asked in DisplayReachUnix.cpp; where neither exists the window system is
// always there (DisplayReachPlain.cpp).
namespace DisplayReach {

// Why the program cannot start on the window systems in `platforms` (QT_QPA_PLATFORM as it will
// stand, a ';'-separated list, empty for Qt's own choice between X11 and Wayland): one line
// naming the display or displays that cannot be opened, or empty when one of them can. A
// platform of no display server (offscreen, vnc, ...) is taken as reachable. A Wayland display is
// its socket's absolute path or a name under XDG_RUNTIME_DIR, "wayland-0" when not set.
QString failure(const QByteArray &platforms, const QByteArray &x11Display, const QByteArray &waylandDisplay);

} // namespace DisplayReach

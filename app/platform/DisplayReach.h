#pragma once

#include <QByteArray>
#include <QString>

// Whether the program can reach a display before it starts the application: where Qt cannot
// open any of the displays its platform list names, it aborts with a plugin message and a core.
namespace DisplayReach {

// Why the program cannot start on the window systems in `platforms` (QT_QPA_PLATFORM as it will
// stand, a ';'-separated list, empty for Qt's own choice between X11 and Wayland): one line
// naming the display or displays that cannot be opened, or empty when one of them can. A
// platform of no display server (offscreen, vnc, ...) is taken as reachable.
QString failure(const QByteArray &platforms, const QByteArray &x11Display, const QByteArray &waylandDisplay);

// Whether an X11 connection to `display` opens (the connection is closed again).
bool x11Opens(const QByteArray &display);
// Whether the socket of the Wayland display `display` takes a connection: an absolute path, or
// a name under XDG_RUNTIME_DIR; an empty name is the compositor's default, "wayland-0".
bool waylandOpens(const QByteArray &display);

} // namespace DisplayReach

#include "DisplayReach.h"

#include <QList>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString x11Name(const QByteArray &display)
{
    return display.isEmpty() ? QStringLiteral("the X11 display (DISPLAY is not set)")
                             : QStringLiteral("the X11 display \"%1\"").arg(QString::fromLocal8Bit(display));
}

QString waylandName(const QByteArray &display)
{
    return QStringLiteral("the Wayland display \"%1\"")
        .arg(QString::fromLocal8Bit(display.isEmpty() ? QByteArrayLiteral("wayland-0") : display));
}

bool x11Opens(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const bool opens = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return opens;
}

// The socket's path is the name itself where absolute, else under XDG_RUNTIME_DIR.
bool waylandOpens(const QByteArray &display)
{
    // A compositor that handed over its connection already.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    const QByteArray name = display.isEmpty() ? QByteArrayLiteral("wayland-0") : display;
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + name;
    }
    sockaddr_un address{};
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool opens = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(socket);
    return opens;
}

} // namespace

namespace DisplayReach {

QString failure(const QByteArray &platforms, const QByteArray &x11Display, const QByteArray &waylandDisplay)
{
    if (platforms.isEmpty() && x11Display.isEmpty() && waylandDisplay.isEmpty())
        return QStringLiteral("Setup needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set.");
    QList<QByteArray> names;
    if (!platforms.isEmpty()) {
        for (const QByteArray &entry : platforms.split(';'))
            names << entry.split(':').constFirst().trimmed();
    } else {
        // Qt's own choice: the display whose variable is set.
        if (!waylandDisplay.isEmpty())
            names << QByteArrayLiteral("wayland");
        if (!x11Display.isEmpty())
            names << QByteArrayLiteral("xcb");
    }
    QStringList unreachable;
    for (const QByteArray &name : std::as_const(names)) {
        if (name == "xcb") {
            if (x11Opens(x11Display))
                return QString();
            unreachable << x11Name(x11Display);
        } else if (name.startsWith("wayland")) {
            if (waylandOpens(waylandDisplay))
                return QString();
            unreachable << waylandName(waylandDisplay);
        } else if (!name.isEmpty()) {
            return QString();
        }
    }
    unreachable.removeDuplicates();
    if (unreachable.isEmpty())
        return QString();
    return QStringLiteral("Setup needs a graphical display: %1 cannot be opened.")
        .arg(unreachable.join(QStringLiteral(" and ")));
}

} // namespace DisplayReach

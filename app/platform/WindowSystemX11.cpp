#include "WindowSystem.h"

#include "X11Property.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

static_assert(X11Property::WindowType == XCB_ATOM_WINDOW);

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The value of `window`'s property `property`, at most `items` 32-bit items of it; empty where
// the window or the property does not exist.
X11Property::Value property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                            uint32_t items)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, type, 0, items);
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply)
        return {};
    return {reply->type, reply->format,
            QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()))};
}

bool x11WindowManagerRuns(xcb_connection_t *connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (!screen || check == XCB_ATOM_NONE)
        return false;
    // A manager that has gone leaves the root's property behind; the window it names only
    // names itself while the manager lives.
    const xcb_window_t child = X11Property::window(property(connection, screen->root, check, XCB_ATOM_WINDOW, 1));
    return child != XCB_WINDOW_NONE &&
           X11Property::window(property(connection, child, check, XCB_ATOM_WINDOW, 1)) == child;
}

// Whether the running manager lists `name` among what it supports (_NET_SUPPORTED on the root).
bool supports(xcb_connection_t *connection, const char *name)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    const xcb_atom_t wanted = atom(connection, name);
    if (!screen || supported == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE)
        return false;
    return X11Property::atoms(property(connection, screen->root, supported, XCB_ATOM_ATOM, 4096)).contains(wanted);
}

// A manager that runs but reports no frames (_NET_FRAME_EXTENTS): the one a Wayland compositor
// runs for its X clients when it is not a full X11 manager, which also puts every new window in
// the screen's corner whatever place it asks for.
bool minimalManager(xcb_connection_t *connection)
{
    return x11WindowManagerRuns(connection) && !supports(connection, "_NET_FRAME_EXTENTS");
}

xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

namespace WindowSystem {

bool managerPlacesWindows()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    if (platform != QLatin1String("xcb"))
        return true;
    xcb_connection_t *connection = x11Connection();
    return connection && x11WindowManagerRuns(connection);
}

bool managerReportsFrames()
{
    xcb_connection_t *connection = x11Connection();
    return !connection || !minimalManager(connection);
}

bool quietShowMarksAttention()
{
    return x11Connection() != nullptr;
}

bool x11DisplayPlacesWindows(const QByteArray &display)
{
    // A connection of its own: the application has not connected yet.
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> connection(
        xcb_connect(display.constData(), nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return true;
    return !minimalManager(connection.get());
}

void keepOffTaskbar(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    // Qt keeps the states a window already has when it adds its own before mapping it; only the
    // missing ones are added, so that showing the window again repeats none.
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const QList<quint32> held = X11Property::atoms(property(connection, id, state, XCB_ATOM_ATOM, 64));
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t wanted = atom(connection, name);
        if (wanted == XCB_ATOM_NONE || held.contains(wanted))
            continue;
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &wanted);
    }
    xcb_flush(connection);
}

} // namespace WindowSystem

#include "WindowManager.h"

#include <QGuiApplication>
#include <QWidget>

#ifndef Q_OS_WIN
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <memory>

#ifndef Q_OS_WIN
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

// The window that `window`'s _NET_SUPPORTING_WM_CHECK names, or none.
xcb_window_t checkWindow(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t check)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1);
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

bool x11WindowManagerRuns(xcb_connection_t *connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (!screen || check == XCB_ATOM_NONE)
        return false;
    // A manager that has gone leaves the root's property behind; the window it names only
    // names itself while the manager lives.
    const xcb_window_t child = checkWindow(connection, screen->root, check);
    return child != XCB_WINDOW_NONE && checkWindow(connection, child, check) == child;
}

// Whether the running manager lists `name` among what it supports (_NET_SUPPORTED on the root).
bool supports(xcb_connection_t *connection, const char *name)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    const xcb_atom_t wanted = atom(connection, name);
    if (!screen || supported == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE)
        return false;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, screen->root, supported, XCB_ATOM_ATOM, 0, 4096);
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// A manager that runs but announces no frames: the one a Wayland compositor runs for its X
// clients when it is not a full X11 manager (weston's), which also puts every new window at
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

namespace WindowManager {

bool placesWindows()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    if (platform != QLatin1String("xcb"))
        return true;
    xcb_connection_t *connection = x11Connection();
    return connection && x11WindowManagerRuns(connection);
}

bool framesUntold()
{
    xcb_connection_t *connection = x11Connection();
    return connection && minimalManager(connection);
}

bool x11PlacesWindows(const QByteArray &display)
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
    // Toolkits keep what a window's state already holds when they add their own before mapping
    // it; only the entries missing are added, so that showing the window again repeats none.
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64);
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    const auto *held =
        reply && reply->format == 32 ? static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get())) : nullptr;
    const int count = held ? xcb_get_property_value_length(reply.get()) / 4 : 0;
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t wanted = atom(connection, name);
        if (wanted == XCB_ATOM_NONE || std::find(held, held + count, wanted) != held + count)
            continue;
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &wanted);
    }
    xcb_flush(connection);
}

} // namespace WindowManager
#else
// Windows places windows itself, tells the toolkit the frames it draws, and leaves a tool window
// off the taskbar by its style alone.
namespace WindowManager {

bool placesWindows()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool framesUntold()
{
    return false;
}

bool x11PlacesWindows(const QByteArray &)
{
    return true;
}

void keepOffTaskbar(QWidget *)
{
}

} // namespace WindowManager
#endif

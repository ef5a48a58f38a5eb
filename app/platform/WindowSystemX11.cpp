#include "WindowSystem.h"

#include "X11Property.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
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

// Which tool windows hold the off-taskbar entries in their _NET_WM_STATE already, so that
// showing one again asks the server nothing: each question is a round trip, and a popup shown by
// hovering would wait for the answers before it is mapped. A window counts once its entries were
// found or added at a showing. It stops counting when the server reports a change of the property
// while the window is hidden, as a window manager that withdraws the window makes; changes while
// it is shown (Qt's own just before mapping, the manager's) keep the entries.
class OffTaskbarStates : public QObject, public QAbstractNativeEventFilter
{
public:
    // The one watch of the application's connection, made at the first use; null off X11. Once
    // made, it is found without asking Qt for the connection again at every showing.
    static OffTaskbarStates *instance()
    {
        static QPointer<OffTaskbarStates> states;
        if (!states) {
            if (xcb_connection_t *connection = x11Connection())
                states = new OffTaskbarStates(connection);
        }
        return states;
    }

    void keepOffTaskbar(QWidget *window)
    {
        const auto id = xcb_window_t(window->winId());
        if (state == XCB_ATOM_NONE || held.value(id) == window)
            return;
        // Qt keeps the states a window already has when it adds its own before mapping it; only
        // the missing ones are added, so that showing the window again repeats none.
        const QList<quint32> present = X11Property::atoms(::property(connection, id, state, XCB_ATOM_ATOM, 64));
        for (const xcb_atom_t wanted : {skipTaskbar, skipPager}) {
            if (wanted != XCB_ATOM_NONE && !present.contains(wanted))
                xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &wanted);
        }
        xcb_flush(connection);
        held.insert(id, window);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
        if (notify->atom != state)
            return false;
        const auto found = held.constFind(notify->window);
        if (found != held.constEnd() && !(*found && (*found)->isVisible()))
            held.erase(found);
        return false;
    }

private:
    explicit OffTaskbarStates(xcb_connection_t *connection) : QObject(qApp), connection(connection)
    {
        // The three names asked together, in one round trip.
        const char *const names[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
        xcb_atom_t *const atoms[] = {&state, &skipTaskbar, &skipPager};
        xcb_intern_atom_cookie_t cookies[3];
        for (int i = 0; i < 3; ++i)
            cookies[i] = xcb_intern_atom(connection, 0, uint16_t(qstrlen(names[i])), names[i]);
        for (int i = 0; i < 3; ++i) {
            const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
                xcb_intern_atom_reply(connection, cookies[i], nullptr));
            *atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        qApp->installNativeEventFilter(this);
    }

    xcb_connection_t *connection;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
    QHash<xcb_window_t, QPointer<QWidget>> held;
};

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
    if (OffTaskbarStates *states = OffTaskbarStates::instance())
        states->keepOffTaskbar(window);
}

} // namespace WindowSystem

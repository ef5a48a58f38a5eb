#include "WindowManagerView.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// In milliseconds and per command: a query that runs two commands can wait twice as long.
constexpr int CommandTimeout = 30000;

QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // This is also false when the program could not be started, so a missing tool ends here too,
    // with a warning and empty text.
    if (!process.waitForFinished(CommandTimeout)) {
        process.kill();
        // Waits for the killed process to be gone, because a QProcess must not be destroyed while
        // its program runs.
        process.waitForFinished();
        qWarning("%s %s did not answer", qPrintable(program), qPrintable(arguments.join(u' ')));
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Takes the first number after the label; the sign is allowed because a window can start left of
// or above the screen. A missing label gives 0, the same as a real 0, so callers check first that
// the text is a proper answer.
int field(const QString &text, const QString &label)
{
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
    return pattern.match(text).captured(1).toInt();
}

// xcb allocates replies with malloc and leaves them to the caller, so they need free() instead of
// the default delete.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create the atom if it does not exist yet.
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void sendDeleteWindow(xcb_window_t window)
{
    // Null when Qt runs on a platform other than X11; then nothing is sent.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the X server delivers the event to the client that created the
    // window.
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    // xcb buffers requests; without the flush the message could stay in this process.
    xcb_flush(connection);
}

} // namespace

namespace WindowManagerView {

bool managerRuns()
{
    return output(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QLatin1String("window id"));
}

QRect clientGeometry(const QString &window)
{
    const QString text = output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    // Without this check a vanished window would read as four zeros from field().
    if (!text.contains(QLatin1String("Absolute upper-left X")))
        return {};
    return QRect(field(text, QStringLiteral("Absolute upper-left X")),
                 field(text, QStringLiteral("Absolute upper-left Y")), field(text, QStringLiteral("Width")),
                 field(text, QStringLiteral("Height")));
}

QMargins frameExtents(const QString &window)
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"; "not found" without a manager.
    const QString text =
        output(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpression pattern(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    // QMargins takes left, top, right, bottom, while the property lists left, right, top, bottom;
    // hence captures 3 and 2 change places. "= 1, 2, 20, 3" becomes left 1, top 20, right 2,
    // bottom 3.
    return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
                    match.captured(4).toInt());
}

QRect outerGeometry(const QString &window)
{
    const QRect client = clientGeometry(window);
    // Extents of 1 left, 1 right, 20 top and 1 bottom turn a 400 x 300 client at 100,120 into 402
    // x 321 at 99,100.
    return client.isEmpty() ? client : client.marginsAdded(frameExtents(window));
}

Decoration decorationAsked(const QString &window)
{
    // "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = flags, functions, decorations, input mode, status".
    const QString text =
        output(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_MOTIF_WM_HINTS")});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("=\\s*(0x[0-9a-f]+),\\s*(0x[0-9a-f]+),\\s*(0x[0-9a-f]+)")).match(text);
    Decoration asked;
    if (!match.hasMatch())
        return asked;
    constexpr uint FunctionsGiven = 0x1, DecorationsGiven = 0x2;
    constexpr uint FunctionAll = 0x1, FunctionMinimise = 0x8, FunctionMaximise = 0x10, FunctionClose = 0x20;
    constexpr uint DecorAll = 0x1, DecorTitle = 0x8, DecorMinimise = 0x20, DecorMaximise = 0x40;
    const uint flags = match.captured(1).toUInt(nullptr, 16);
    // The flags say which fields hold a value; one that is not given counts as "all", meaning no
    // restriction.
    const uint functions = flags & FunctionsGiven ? match.captured(2).toUInt(nullptr, 16) : FunctionAll;
    const uint decorations = flags & DecorationsGiven ? match.captured(3).toUInt(nullptr, 16) : DecorAll;
    // A set "all" bit turns the meaning of the other bits round: all but those.
    const auto has = [](uint bits, uint all, uint bit) { return bool(bits & all) != bool(bits & bit); };
    // Decorations 0x8 name the title alone and give true; 0x9 means all but the title and gives
    // false; 0x1 means everything and gives true.
    asked.title = has(decorations, DecorAll, DecorTitle);
    asked.close = has(functions, FunctionAll, FunctionClose);
    // Either field is enough to count as asking, so false needs both to leave the button out.
    // Flags 0x3 with functions 0x20 and decorations 0x8 give a title and a close box only. If no
    // functions are given, this is true whatever the decorations say.
    asked.minimise = has(decorations, DecorAll, DecorMinimise) || has(functions, FunctionAll, FunctionMinimise);
    asked.maximise = has(decorations, DecorAll, DecorMaximise) || has(functions, FunctionAll, FunctionMaximise);
    return asked;
}

QRect workArea()
{
    // "_NET_WORKAREA(CARDINAL) = x, y, width, height, ..." with one such group per desktop.
    const QString text = output(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)")).match(text);
    if (!match.hasMatch())
        return QGuiApplication::primaryScreen()->geometry();
    return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                 match.captured(4).toInt());
}

QStringList stackingOrder()
{
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400007, 0x600003"
    const QString text =
        output(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QStringList order;
    QRegularExpressionMatchIterator ids = QRegularExpression(QStringLiteral("0x[0-9a-f]+")).globalMatch(text);
    // Converted to decimal so that ids can be compared as strings: 0x400007 becomes "4194311".
    while (ids.hasNext())
        order << QString::number(ids.next().captured(0).toULong(nullptr, 16));
    return order;
}

QStringList states(const QString &window)
{
    // "_NET_WM_STATE(ATOM) = _NET_WM_STATE_ABOVE, _NET_WM_STATE_SKIP_TASKBAR"
    const QString text =
        output(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
    // An unset property is printed without an equals sign and gives an empty list.
    const int equals = text.indexOf(u'=');
    if (equals < 0)
        return {};
    QStringList found = text.mid(equals + 1).split(u',', Qt::SkipEmptyParts);
    // A space follows each comma in the text; left in place, it would make whole-string
    // comparisons with a state name fail.
    for (QString &state : found)
        state = state.trimmed();
    return found;
}

void requestClose(const QString &window)
{
    // Both ways need the numeric id, and the direct one reads it as decimal. The program may still
    // refuse or delay the close, so returning here does not mean the window is gone.
    if (managerRuns())
        output(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
    else
        sendDeleteWindow(xcb_window_t(window.toULong()));
}

void restore(const QString &window)
{
    // Both directions go in one request, so the window does not pass through a half-maximised
    // state.
    output(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), window, QStringLiteral("-b"),
                                      QStringLiteral("remove,maximized_vert,maximized_horz")});
}

void maximise(const QString &window)
{
    // Uses "add" rather than "toggle", so a window that is already maximised stays so.
    output(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), window, QStringLiteral("-b"),
                                      QStringLiteral("add,maximized_vert,maximized_horz")});
}

void moveTo(const QString &window, const QPoint &topLeft)
{
    output(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), window, QStringLiteral("-e"),
                                      QStringLiteral("0,%1,%2,-1,-1").arg(topLeft.x()).arg(topLeft.y())});
}

} // namespace WindowManagerView

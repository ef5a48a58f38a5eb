#include "Desktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

namespace {

// xdotool answers in milliseconds; the bound only keeps a wedged X server from hanging the run.
constexpr int CommandTimeout = 30000;

// A window that goes while xdotool walks the tree (a manager destroying a popup's frame once the
// popup is hidden) ends xdotool with an X error and no answer; the question is asked again then.
constexpr int XErrorTries = 3;

QString xdotool(const QStringList &arguments)
{
    for (int attempt = 1;; ++attempt) {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        if (!process.waitForFinished(CommandTimeout)) {
            process.kill();
            process.waitForFinished();
            qWarning("xdotool %s did not answer", qPrintable(arguments.join(u' ')));
            return {};
        }
        const QByteArray errors = process.readAllStandardError();
        if (process.exitCode() != 0 && errors.contains("X Error") && attempt < XErrorTries)
            continue;
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }
}

QString number(int value)
{
    return QString::number(value);
}

} // namespace

namespace Desktop {

QStringList windows(const QString &caption, bool mappedOnly)
{
    // Captions here hold letters and spaces only, so they need no escaping inside the pattern.
    QStringList arguments{QStringLiteral("search")};
    if (mappedOnly)
        arguments << QStringLiteral("--onlyvisible");
    arguments << QStringLiteral("--name") << u'^' + caption + u'$';
    return xdotool(arguments).split(u'\n', Qt::SkipEmptyParts);
}

QStringList mappedWindows()
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QString()})
        .split(u'\n', Qt::SkipEmptyParts);
}

QRect geometry(const QString &window)
{
    // --shell prints X=, Y=, WIDTH= and HEIGHT= lines; a vanished window prints none of them.
    int x = 0, y = 0, width = 0, height = 0;
    const QStringList lines =
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}).split(u'\n');
    for (const QString &line : lines) {
        const int equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString name = line.left(equals);
        const int value = line.mid(equals + 1).toInt();
        if (name == QLatin1String("X"))
            x = value;
        else if (name == QLatin1String("Y"))
            y = value;
        else if (name == QLatin1String("WIDTH"))
            width = value;
        else if (name == QLatin1String("HEIGHT"))
            height = value;
    }
    return QRect(x, y, width, height);
}

void moveTo(const QPoint &point)
{
    // --sync waits for the pointer to move, so a move onto its own place would wait in vain.
    if (QCursor::pos() == point)
        return;
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), number(point.x()), number(point.y())});
}

void sweep(const QList<QPoint> &points)
{
    // One xdotool run chains every move, so the X server gets them as fast as it takes them.
    QStringList arguments;
    for (const QPoint &point : points)
        arguments << QStringLiteral("mousemove") << number(point.x()) << number(point.y());
    xdotool(arguments);
}

void click(const QPoint &point)
{
    moveTo(point);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

QString focusedWindow()
{
    return xdotool({QStringLiteral("getwindowfocus")});
}

void focus(const QString &window)
{
    // Beside a compositor that gives the keyboard only to the window it is asked to activate
    // (KWin's XWayland), the row says so; the request for the X input focus does nothing there.
    if (qEnvironmentVariableIsSet("SETUP_E2E_FOCUS_BY_ACTIVATION"))
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    else
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

void key(const QString &keys)
{
    xdotool({QStringLiteral("key"), keys});
}

void type(const QString &text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

QImage grab(const QRect &area)
{
    // Window 0 is the root window: what the screen shows, every window on it included.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace Desktop

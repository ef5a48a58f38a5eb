#include "WindowSystem.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

// Windows' own window manager: it applies the maximised state and draws the frames, whose sizes Qt
// reads from the system itself; there is no X11 display to ask; and a tool window (Qt::Tool is the
// WS_EX_TOOLWINDOW style) stays off the taskbar by its style alone, with no pager to leave.
namespace WindowSystem {

bool managerPlacesWindows()
{
    // The headless platforms, on which the tests run, have no manager.
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("windows");
}

bool managerReportsFrames()
{
    return true;
}

bool quietShowMarksAttention()
{
    // A window shown without activation (SW_SHOWNOACTIVATE) leaves the keyboard where it is, unmarked.
    return false;
}

bool x11DisplayPlacesWindows(const QByteArray &)
{
    return true;
}

void keepOffTaskbar(QWidget *) {}

} // namespace WindowSystem

#include "WindowSystem.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

// For a window system the program has no code of its own for: Qt's answers are taken as they
// are, and nothing more is asked of the manager.
namespace WindowSystem {

bool managerPlacesWindows()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool managerReportsFrames()
{
    return true;
}

bool quietShowMarksAttention()
{
    return false;
}

bool x11DisplayPlacesWindows(const QByteArray &)
{
    return true;
}

void keepOffTaskbar(QWidget *) {}

} // namespace WindowSystem

#include "DisplayReach.h"
#include "PassingWindow.h"
#include "PlatformChoice.h"
#include "TMainForm.h"
#include "WindowFrame.h"
#include "WindowSystem.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const bool waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const bool x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // Only worth a connection where both window systems could serve.
    const bool x11Places =
        !(waylandDisplay && x11Display && !platformChosen) || WindowSystem::x11DisplayPlacesWindows(qgetenv("DISPLAY"));
    const QByteArray platform = PlatformChoice::preferred(waylandDisplay, x11Display, platformChosen, x11Places);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    // Where no display can be opened Qt would abort with a plugin message: say it in one line instead.
    const QString unreachable =
        DisplayReach::failure(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    if (!unreachable.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(unreachable));
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Setup"));
    // The name of the installed desktop entry: a Wayland compositor takes the windows' icon from
    // it, since Qt 6.4 has no other way to give a Wayland window its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SETUP_APP_ID));
    setMeasuredFramesIgnored(!WindowSystem::managerReportsFrames());
    PassingWindow::setQuietShowMarksAttention(WindowSystem::quietShowMarksAttention());
    if (PlatformChoice::compositorPlaces(QGuiApplication::platformName()))
        std::fputs("Setup: the Wayland compositor places the windows, so the popups may not open beside the "
                   "board.\n",
                   stderr);

    TMainForm mainForm;
    mainForm.ShowMaximizedOnWorkArea();
    return QApplication::exec();
}

#include "PlatformChoice.h"
#include "TMainForm.h"
#include "WindowFrame.h"
#include "WindowSystem.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without any display Qt aborts with a long plugin message; say it in one line instead.
bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("Setup needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set.\n", stderr);
        return EXIT_FAILURE;
    }

    const bool waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const bool x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // Only worth a connection where both window systems could serve.
    const bool x11Places =
        !(waylandDisplay && x11Display && !platformChosen) || WindowSystem::x11DisplayPlacesWindows(qgetenv("DISPLAY"));
    const QByteArray platform = PlatformChoice::preferred(waylandDisplay, x11Display, platformChosen, x11Places);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Setup"));
    setMeasuredFramesIgnored(!WindowSystem::managerReportsFrames());
    if (PlatformChoice::compositorPlaces(QGuiApplication::platformName()))
        std::fputs("Setup: the Wayland compositor places the windows, so the popups may not open beside the "
                   "board.\n",
                   stderr);

    TMainForm mainForm;
    mainForm.ShowMaximizedOnWorkArea();
    return QApplication::exec();
}

// The real program on a Wayland compositor that also serves X11 clients through XWayland
// (run-on-weston.sh --xwayland sets both displays). weston's own X11 window manager puts every new
// X11 window at the screen's corner, whatever place it asks for, and announces no frames: the
// program takes Wayland there, and on X11 when the user insists, no popup loses its controls to
// a frame measured with the compositor's shadow. Driven from outside with xdotool on the X display.
#include "Desktop.h"
#include "PageCaptions.h"
#include "ProgramUnderTest.h"

#include <QProcess>
#include <QtTest>

#include <functional>

namespace {

const QString BaseAddress = QStringLiteral("Base Address");
// The smallest outer size of a popup; without a frame the window's own size.
constexpr int PopupMinimumWidth = 194;

// Sends `keys` to `window` until `done` holds. The compositor's X11 manager gives the keyboard to
// the window it is asked to activate (_NET_ACTIVE_WINDOW), not to a plain request for the X input
// focus, and a window that has just been mapped may not be ready to take it.
bool keysUntil(const QString &window, const QString &keys, const std::function<bool()> &done)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), window});
        for (const QString &key : keys.split(u' '))
            Desktop::key(key);
        if (waitUntil(done, 3000))
            return true;
    }
    return false;
}

} // namespace

class tst_xwayland : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void theProgramTakesWaylandWhereXWaylandPilesWindowsUp();
    void onX11NoPopupLosesItsControlsToTheFrame();

private:
    ProgramUnderTest program;
};

void tst_xwayland::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"),
             "runs with both displays: start it through run-on-weston.sh --xwayland");
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty());
}

void tst_xwayland::cleanup()
{
    program.stop();
}

void tst_xwayland::theProgramTakesWaylandWhereXWaylandPilesWindowsUp()
{
    QProcess setup;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    setup.setProcessEnvironment(environment);
    setup.start(QStringLiteral(SETUP_EXECUTABLE), QStringList());
    QVERIFY(setup.waitForStarted());

    const QByteArray notice = "the Wayland compositor places the windows";
    QByteArray said;
    const bool onWayland = waitUntil([&] { return (said += setup.readAllStandardError()).contains(notice); });
    // On X11 the main window would be mapped on the X display by now.
    const QStringList onX11 = Desktop::windows(PageCaptions::Main, false);
    setup.kill();
    setup.waitForFinished();
    QVERIFY2(onWayland, said.constData());
    QVERIFY2(onX11.isEmpty(), "the program opened its window on the X display");
}

void tst_xwayland::onX11NoPopupLosesItsControlsToTheFrame()
{
    QVERIFY2(program.start(QStringLiteral("1")).isEmpty(), "the program did not start");
    QString help;
    QVERIFY2(waitUntil([&] {
                 const QStringList found = Desktop::windows(PageCaptions::Help);
                 help = found.isEmpty() ? QString() : found.first();
                 return !help.isEmpty();
             }),
             "the help window never opened");
    QVERIFY2(keysUntil(help, QStringLiteral("Escape"),
                       [] { return !Desktop::windows(PageCaptions::FirstOption).isEmpty(); }),
             "Escape did not open the first option");
    const QStringList mains = Desktop::windows(PageCaptions::Main);
    QVERIFY(!mains.isEmpty());
    QVERIFY2(
        keysUntil(mains.first(), QStringLiteral("alt+s a"), [] { return !Desktop::windows(BaseAddress).isEmpty(); }),
        "Alt+S, A did not open Base Address");

    // Its switch is narrower than the walk's three buttons: a popup sized for a frame of
    // shadow (about 33 px a side) cuts "Previous" under "Next".
    QSize size;
    const bool wide = waitUntil(
        [&] {
            const QStringList found = Desktop::windows(BaseAddress);
            size = found.isEmpty() ? QSize() : Desktop::geometry(found.first()).size();
            return size.width() >= PopupMinimumWidth;
        },
        5000);
    QVERIFY2(wide, qPrintable(QStringLiteral("Base Address is %1x%2").arg(size.width()).arg(size.height())));
}

QTEST_MAIN(tst_xwayland)
#include "tst_xwayland.moc"

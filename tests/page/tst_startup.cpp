#include "DisplayReach.h"
#include "NormalPlace.h"
#include "PlatformChoice.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket that listens where a Wayland compositor would, for as long as it lives.
class ListeningSocket
{
public:
    explicit ListeningSocket(const QByteArray &path) : fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        listening = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0 &&
                    ::listen(fd, 4) == 0;
    }
    ~ListeningSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    ListeningSocket(const ListeningSocket &) = delete;
    ListeningSocket &operator=(const ListeningSocket &) = delete;
    bool listening = false;

private:
    int fd;
};

} // namespace

// What the program decides before its window is up: the window system it asks for, and where
// the main window stands when the user restores it from maximised.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void platformPreferredBeforeStart_data();
    void platformPreferredBeforeStart();
    void onlyWaylandLetsTheCompositorPlace_data();
    void onlyWaylandLetsTheCompositorPlace();
    void restoredWindowStandsCentredAtItsLayoutSize_data();
    void restoredWindowStandsCentredAtItsLayoutSize();
    void unreachableDisplayIsNamed_data();
    void unreachableDisplayIsNamed();
};

void TestStartup::platformPreferredBeforeStart_data()
{
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("x11Places");
    QTest::addColumn<QByteArray>("platform");

    // Qt tries the names in such a semicolon-separated list from left to right, so the order
    // carries both the preference and the fallback.
    QTest::newRow("both displays and no choice: X11 first, Wayland if X11 cannot connect")
        << true << true << false << true << QByteArray("xcb;wayland");
    QTest::newRow("both displays, X11 piles windows up: Wayland first, X11 if Wayland cannot connect")
        << true << true << false << false << QByteArray("wayland;xcb");
    // Only `chosen` differs from the row above, so the empty result shows that the user's choice
    // outranks the lists.
    QTest::newRow("both displays but the user chose: the choice stands")
        << true << true << true << false << QByteArray();
    QTest::newRow("Wayland alone: Qt's own choice") << true << false << false << true << QByteArray();
    QTest::newRow("X11 alone: Qt's own choice") << false << true << false << false << QByteArray();
    QTest::newRow("no display at all: nothing to prefer") << false << false << false << true << QByteArray();
}

void TestStartup::platformPreferredBeforeStart()
{
    QFETCH(bool, wayland);
    QFETCH(bool, x11);
    QFETCH(bool, chosen);
    QFETCH(bool, x11Places);
    QFETCH(QByteArray, platform);
    QCOMPARE(PlatformChoice::preferred(wayland, x11, chosen, x11Places), platform);
}

void TestStartup::onlyWaylandLetsTheCompositorPlace_data()
{
    QTest::addColumn<QString>("platformName");
    QTest::addColumn<bool>("compositorPlaces");
    QTest::newRow("wayland") << "wayland" << true;
    // A comparison with the exact name "wayland" would fail this row.
    QTest::newRow("wayland with its EGL variant") << "wayland-egl" << true;
    QTest::newRow("X11, also through XWayland") << "xcb" << false;
    QTest::newRow("the headless test platform") << "offscreen" << false;
}

void TestStartup::onlyWaylandLetsTheCompositorPlace()
{
    QFETCH(QString, platformName);
    QFETCH(bool, compositorPlaces);
    QCOMPARE(PlatformChoice::compositorPlaces(platformName), compositorPlaces);
}

void TestStartup::restoredWindowStandsCentredAtItsLayoutSize_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QRect>("frame");

    // The free space is halved and a half pixel dropped: x = (1280 - 831) / 2 = 224 and y = (1024
    // - 606) / 2 = 209 in the first row.
    const QSize layout(831, 606);
    QTest::newRow("a large screen centres the whole layout")
        << QRect(0, 0, 1280, 1024) << QRect(QPoint(224, 209), layout);
    // The area's own top is added to the halved space: 30 + (994 - 606) / 2 = 224.
    QTest::newRow("a panel at the top moves the centre down with the work area")
        << QRect(0, 30, 1280, 994) << QRect(QPoint(224, 224), layout);
    QTest::newRow("an odd remainder leaves the extra pixel right and below")
        << QRect(0, 0, 832, 607) << QRect(QPoint(0, 0), layout);
    QTest::newRow("800 x 600 cuts both sides to the work area") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    QTest::newRow("a wide, low area cuts the height only")
        << QRect(0, 0, 1366, 500) << QRect(QPoint(267, 0), QSize(831, 500));
    // x = 1280 + (1024 - 831) / 2 = 1376; without the area's left edge the window would land at
    // 96, on the first screen.
    QTest::newRow("a second screen keeps the window on it")
        << QRect(1280, 0, 1024, 768) << QRect(QPoint(1376, 81), layout);
}

void TestStartup::restoredWindowStandsCentredAtItsLayoutSize()
{
    QFETCH(QRect, workArea);
    QFETCH(QRect, frame);
    const QRect placed = NormalPlace::frameOn(QSize(831, 606), workArea);
    QCOMPARE(placed, frame);
    // This also checks the table: an expected frame that leaves its work area fails here even when
    // the code agrees with it.
    QVERIFY(workArea.contains(placed));
}

void TestStartup::unreachableDisplayIsNamed_data()
{
    // QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY; "wayland-up" and the absolute path ending in
    // it are a listening socket in the runtime folder, "wayland-99" is nothing.
    QTest::addColumn<QByteArray>("platforms");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QString>("failure");

    const QString head = QStringLiteral("Setup needs a graphical display: ");
    QTest::newRow("no display at all") << QByteArray() << QByteArray() << QByteArray()
                                       << head + "no DISPLAY or WAYLAND_DISPLAY is set.";
    QTest::newRow("an X11 display that is no display name")
        << QByteArray() << QByteArray("nonsense:xx") << QByteArray()
        << head + "the X11 display \"nonsense:xx\" cannot be opened.";
    QTest::newRow("X11 asked for without a DISPLAY") << QByteArray("xcb") << QByteArray() << QByteArray("wayland-up")
                                                     << head + "the X11 display (DISPLAY is not set) cannot be opened.";
    QTest::newRow("a Wayland display with no compositor")
        << QByteArray() << QByteArray() << QByteArray("wayland-99")
        << head + "the Wayland display \"wayland-99\" cannot be opened.";
    QTest::newRow("neither of both displays")
        << QByteArray("xcb;wayland") << QByteArray("nonsense:xx") << QByteArray("wayland-99")
        << head + "the X11 display \"nonsense:xx\" and the Wayland display \"wayland-99\" cannot be opened.";
    QTest::newRow("a Wayland display whose compositor listens")
        << QByteArray() << QByteArray() << QByteArray("wayland-up") << QString();
    QTest::newRow("a Wayland display by its socket's path")
        << QByteArray("wayland") << QByteArray() << QByteArray("RUNTIME/wayland-up") << QString();
    QTest::newRow("X11 gone, Wayland next in the list answers")
        << QByteArray("xcb;wayland") << QByteArray("nonsense:xx") << QByteArray("wayland-up") << QString();
    QTest::newRow("a platform of no display server")
        << QByteArray("offscreen") << QByteArray() << QByteArray() << QString();
}

void TestStartup::unreachableDisplayIsNamed()
{
    QFETCH(QByteArray, platforms);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(QString, failure);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray runtimePath = QFile::encodeName(runtime.path());
    const ListeningSocket compositor(runtimePath + "/wayland-up");
    QVERIFY(compositor.listening);
    const bool runtimeWasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray heldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtimePath);
    const auto restore = qScopeGuard([&] {
        if (runtimeWasSet)
            qputenv("XDG_RUNTIME_DIR", heldRuntime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    });
    QCOMPARE(DisplayReach::failure(platforms, x11, wayland.replace("RUNTIME", runtimePath)), failure);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

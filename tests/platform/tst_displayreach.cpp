#include "DisplayReach.h"

#include <QFile>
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

// Whether the displays the program would start on can be opened, asked before the application
// exists: X11 through a connection, Wayland through its socket.
class TestDisplayReach : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unreachableDisplayIsNamed_data();
    void unreachableDisplayIsNamed();
};

void TestDisplayReach::unreachableDisplayIsNamed_data()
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

void TestDisplayReach::unreachableDisplayIsNamed()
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

QTEST_MAIN(TestDisplayReach)
#include "tst_displayreach.moc"

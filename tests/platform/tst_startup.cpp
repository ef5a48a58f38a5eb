#include "PlatformChoice.h"
#include "RestoredFrame.h"

#include <QTest>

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
};

void TestStartup::platformPreferredBeforeStart_data()
{
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("x11Places");
    QTest::addColumn<QByteArray>("platform");

    QTest::newRow("both displays and no choice: X11 first, Wayland if X11 cannot connect")
        << true << true << false << true << QByteArray("xcb;wayland");
    QTest::newRow("both displays, X11 piles windows up: Wayland first, X11 if Wayland cannot connect")
        << true << true << false << false << QByteArray("wayland;xcb");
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

    const QSize layout(831, 606);
    QTest::newRow("a large screen centres the whole layout")
        << QRect(0, 0, 1280, 1024) << QRect(QPoint(224, 209), layout);
    QTest::newRow("a panel at the top moves the centre down with the work area")
        << QRect(0, 30, 1280, 994) << QRect(QPoint(224, 224), layout);
    QTest::newRow("an odd remainder leaves the extra pixel right and below")
        << QRect(0, 0, 832, 607) << QRect(QPoint(0, 0), layout);
    QTest::newRow("800 x 600 cuts both sides to the work area") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    QTest::newRow("a wide, low area cuts the height only")
        << QRect(0, 0, 1366, 500) << QRect(QPoint(267, 0), QSize(831, 500));
    QTest::newRow("a second screen keeps the window on it")
        << QRect(1280, 0, 1024, 768) << QRect(QPoint(1376, 81), layout);
}

void TestStartup::restoredWindowStandsCentredAtItsLayoutSize()
{
    QFETCH(QRect, workArea);
    QFETCH(QRect, frame);
    const QRect placed = RestoredFrame::centredOn(workArea, QSize(831, 606));
    QCOMPARE(placed, frame);
    QVERIFY(workArea.contains(placed));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

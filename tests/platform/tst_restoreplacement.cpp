#include "RestorePlacement.h"
#include "RestoredFrame.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

// A main window shown maximised on the work area takes its layout size, centred on the work area,
// the first time the user restores it; later restores and moves are the user's.
class TestRestorePlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRestoreCentresTheLayoutSize_data();
    void firstRestoreCentresTheLayoutSize();
    void laterRestoresKeepTheUsersPlace();
};

void TestRestorePlacement::firstRestoreCentresTheLayoutSize_data()
{
    QTest::addColumn<QSize>("layoutSize");
    QTest::newRow("smaller than the screen") << QSize(640, 480);
    QTest::newRow("larger than the screen: cut to it") << QSize(1400, 500);
}

void TestRestorePlacement::firstRestoreCentresTheLayoutSize()
{
    QFETCH(QSize, layoutSize);
    QWidget window;
    window.resize(layoutSize);
    auto *placement = new RestorePlacement(&window);
    placement->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect workArea = window.screen()->availableGeometry();
    QCOMPARE(window.geometry(), workArea);

    window.setWindowState(Qt::WindowNoState);
    const QRect expected = RestoredFrame::centredOn(workArea, layoutSize);
    QTRY_COMPARE(window.geometry(), expected);
}

void TestRestorePlacement::laterRestoresKeepTheUsersPlace()
{
    QWidget window;
    window.resize(640, 480);
    auto *placement = new RestorePlacement(&window);
    placement->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setWindowState(Qt::WindowNoState);
    const QRect centred = RestoredFrame::centredOn(window.screen()->availableGeometry(), QSize(640, 480));
    QTRY_COMPARE(window.geometry(), centred);
    // The placement ends once the moves have settled (a tenth of a second) on the right place.
    QTest::qWait(300);

    // Placed, the window is the user's: moved and maximised and restored again, it stays put.
    const QRect moved = centred.translated(-50, -40);
    window.setGeometry(moved);
    window.setWindowState(Qt::WindowMaximized);
    window.setWindowState(Qt::WindowNoState);
    QTest::qWait(300);
    QCOMPARE(window.geometry().topLeft(), moved.topLeft());
}

QTEST_MAIN(TestRestorePlacement)
#include "tst_restoreplacement.moc"

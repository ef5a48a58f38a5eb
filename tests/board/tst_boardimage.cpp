/*
 * Checks where the board places itself in its window, how it paints its picture, and how the
 * WM_SHOWFIRSTPOPUP event opens the popup of the highlight set as First. Placement starts from the
 * layout position, which DesignLeft and DesignTop keep while centring moves the widget. Centring
 * is awaited with QTRY macros after showing or resizing, whereas the event is sent synchronously
 * and its effect is checked straight away.
 */
#include "BoardFixture.h"
#include "PopupForm.h"
#include "ShowFirstPopup.h"
#include "SystemColors.h"

#include <QAction>
#include <QMenu>
#include <QTest>

class TestBoardImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centresOnTheWindowsOuterSize();
    void staysWhereTheLayoutPutItWithoutCentring();
    void recentresAfterTheWindowIsResized();
    void aspectRatioFollowsThePicture();
    void centredPictureLeavesTheBackgroundShowing();
    void showFirstPopupWithoutFirstDoesNothing();
    void showFirstPopupPinsFirstsPopupWhereverThePointerIs();
};

void TestBoardImage::centresOnTheWindowsOuterSize()
{
    BoardFixture fixture;
    fixture.show(QSize(1032, 776));
    // Half of what the window leaves over around a 600 x 437 board: (1032 - 600) / 2 = 216 and
    // (776 - 437) / 2 = 169, rounded down. Nothing is taken off the height for the menu bar.
    QTRY_COMPARE(fixture.board()->pos(), QPoint(216, 169));
    QCOMPARE(fixture.board()->DesignLeft(), 166);
    QCOMPARE(fixture.board()->DesignTop(), 120);
}

void TestBoardImage::staysWhereTheLayoutPutItWithoutCentring()
{
    BoardFixture fixture;
    fixture.board()->setCenterOnForm(false);
    fixture.show(QSize(1032, 776));
    QCOMPARE(fixture.board()->pos(), QPoint(166, 120));
    QCOMPARE(fixture.board()->DesignLeft(), 166);
    QCOMPARE(fixture.board()->DesignTop(), 120);
}

void TestBoardImage::recentresAfterTheWindowIsResized()
{
    BoardFixture fixture;
    TBoardHighlight *ring = fixture.addHighlight("Ring", QRect(451, 120, 37, 43), "&Ring");
    fixture.show(QSize(1032, 776));
    QTRY_COMPARE(fixture.board()->pos(), QPoint(216, 169));

    fixture.window()->resize(900, 700);
    // (900 - 600) / 2 = 150 and (700 - 437) / 2 = 131, rounded down.
    QTRY_COMPARE(fixture.board()->pos(), QPoint(150, 131));
    // The ring is placed relative to the board, so centring must not touch its own position.
    QCOMPARE(ring->pos(), QPoint(451, 120));
    QCOMPARE(fixture.board()->DesignLeft(), 166);

    // The ring is still painted over its own site of the picture.
    const QImage shot = fixture.client()->grab().toImage();
    // In client coordinates this is (150 + 469, 131 + 141) = (619, 272).
    const QPoint centre = fixture.board()->pos() + ring->geometry().center();
    QVERIFY(QColor(shot.pixel(centre)) != QColor(BoardFixture::PictureColor));
}

void TestBoardImage::aspectRatioFollowsThePicture()
{
    TBoardImage board;
    // With no picture there is no width to divide by, so the ratio starts at 1.
    QCOMPARE(board.AspectRatio(), 1.0);
    board.setPicture(QPixmap(600, 437));
    QCOMPARE(board.AspectRatio(), 437.0 / 600.0);
    QCOMPARE(board.size(), QSize(600, 437));

    // A pixmap of zero width is null in Qt. Ratio and size must stay those of the last real
    // picture, which also avoids a division by zero.
    board.setPicture(QPixmap(0, 10));
    QCOMPARE(board.AspectRatio(), 437.0 / 600.0);
    QCOMPARE(board.size(), QSize(600, 437));
}

void TestBoardImage::centredPictureLeavesTheBackgroundShowing()
{
    QWidget host;
    host.resize(300, 200);
    auto *board = new TBoardImage(&host);
    board->setCenterOnForm(false);
    // With automatic sizing on, the board would take the picture's size and leave no margin to
    // test.
    board->setAutoSize(false);
    board->setGeometry(0, 0, 120, 60);
    board->setCenter(true);
    QPixmap picture(100, 50);
    picture.fill(Qt::red);
    board->setPicture(picture);

    // The margins are (120 - 100) / 2 = 10 and (60 - 50) / 2 = 5. The picture covers columns 10 to
    // 109 and rows 5 to 54; the samples below lie on both sides of those borders.
    QCOMPARE(board->PictureRect(), QRect(10, 5, 100, 50));
    QVERIFY(!board->IsOpaque());
    const QImage shot = board->grab().toImage();
    QCOMPARE(QColor(shot.pixel(10, 5)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(109, 54)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(9, 5)), clBtnFace());
    QCOMPARE(QColor(shot.pixel(10, 4)), clBtnFace());
    QCOMPARE(QColor(shot.pixel(110, 55)), clBtnFace());

    // A stretched picture fills the whole board, so no background shows and the board may report
    // itself opaque.
    board->setStretch(true);
    QVERIFY(board->IsOpaque());
}

void TestBoardImage::showFirstPopupWithoutFirstDoesNothing()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("Panel", QRect(0, 263, 246, 118));
    // This ring could open a popup, since it has a panel; only the absent First keeps the event
    // from doing anything.
    TBoardHighlight *ring = fixture.addHighlight("Ring", QRect(451, 120, 37, 43), "&Ring", panel);
    fixture.show();

    QEvent showFirst(WM_SHOWFIRSTPOPUP);
    QCoreApplication::sendEvent(fixture.board(), &showFirst);
    QVERIFY(!ring->Popup());
    QVERIFY(!ring->Lit());
}

void TestBoardImage::showFirstPopupPinsFirstsPopupWhereverThePointerIs()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("Panel", QRect(0, 263, 246, 118));
    TBoardHighlight *first = fixture.addHighlight("First", QRect(451, 120, 37, 43), "&Ring", panel);
    TBoardHighlight *partner = fixture.addHighlight("Partner", QRect(460, 236, 31, 44), "&Ring", panel);
    fixture.board()->setFirst(first);
    fixture.show();
    // Parks the pointer left of the board, so that hovering can't be what lights the rings or
    // opens the popup.
    QCursor::setPos(fixture.window()->mapToGlobal(QPoint(5, 700)));

    QEvent showFirst(WM_SHOWFIRSTPOPUP);
    QCoreApplication::sendEvent(fixture.board(), &showFirst);
    QVERIFY(first->Popup());
    QVERIFY(first->Popup()->isVisible());
    QVERIFY(first->Pinned());
    QVERIFY(first->Lit());
    QVERIFY(partner->Lit());
    const QList<QAction *> entries = fixture.menuBar()->actions().at(1)->menu()->actions();
    // Both rings share one title and so one entry, which must be checked like after any other
    // pinning.
    QCOMPARE(entries.size(), 1);
    QVERIFY(entries.first()->isChecked());
    // The window system activates windows in its own time, hence the wait.
    QTRY_VERIFY(first->Popup()->isActiveWindow());
}

QTEST_MAIN(TestBoardImage)
#include "tst_boardimage.moc"

#include "MainFormWidgets.h"
#include "TMainForm.h"

#include <QLabel>
#include <QTest>

#include <algorithm>

// The heading across the top of the page and the board, which centres itself on the window:
// on a low window (a netbook's 800 x 480) the board moves down to clear the heading, as far as
// the page leaves room for the board's drawn part; where it does not, the board goes no lower
// than that allows, and never higher than centred, covering the heading's lower part.
class TestHeadingRoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boardClearsTheHeadingWhereThereIsRoom_data();
    void boardClearsTheHeadingWhereThereIsRoom();
};

namespace {

// Rows at the bottom of the board's picture in its ground colour alone, read from its pixels.
int emptyBottomRows(const QImage &picture)
{
    const QRgb ground = picture.pixel(0, picture.height() - 1);
    int rows = 0;
    for (int y = picture.height() - 1; y >= 0; --y, ++rows) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != ground)
                return rows;
        }
    }
    return rows;
}

} // namespace

void TestHeadingRoom::boardClearsTheHeadingWhereThereIsRoom_data()
{
    QTest::addColumn<QSize>("window");
    // Whether the centred board would reach into the heading, and whether there is room for both.
    QTest::addColumn<bool>("centredCovers");
    QTest::addColumn<bool>("room");
    QTest::newRow("1024 x 768: centred, well below the heading") << QSize(1024, 768) << false << true;
    QTest::newRow("800 x 600: centred, below the heading") << QSize(800, 600) << false << true;
    QTest::newRow("800 x 480: moved down to clear the heading") << QSize(800, 480) << true << true;
    QTest::newRow("800 x 460: no room, lowered as far as the drawn board stays on the page")
        << QSize(800, 460) << true << false;
    QTest::newRow("800 x 440: no room, the board stays centred over the heading") << QSize(800, 440) << true << false;
}

void TestHeadingRoom::boardClearsTheHeadingWhereThereIsRoom()
{
    QFETCH(QSize, window);
    QFETCH(bool, centredCovers);
    QFETCH(bool, room);

    TMainForm form;
    form.setGeometry(QRect(QPoint(0, 0), window));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(form.findChild<QLabel *>(QStringLiteral("HeaderLabel")));
    const auto *heading = form.findChild<QLabel *>(QStringLiteral("HeaderLabel"));
    const MainFormWidgets &page = MainFormWidgets::of(form);
    const TBoardImage *board = page.BoardImage1;
    const int pageHeight = page.ClientArea->height();
    QCOMPARE(board->parentWidget(), page.ClientArea);
    QCOMPARE(heading->parentWidget(), page.ClientArea);

    const int centredTop = (form.height() - board->height()) / 2;
    QCOMPARE(board->x(), (form.width() - board->width()) / 2);
    QCOMPARE(centredTop < heading->geometry().bottom() + 1, centredCovers);
    const int drawnHeight = board->height() - emptyBottomRows(board->Picture().toImage());
    QVERIFY(drawnHeight < board->height());
    QCOMPARE(heading->height() + drawnHeight <= pageHeight, room);

    if (!centredCovers)
        QCOMPARE(board->y(), centredTop);
    else if (room)
        QCOMPARE(board->y(), heading->geometry().bottom() + 1);
    else
        QCOMPARE(board->y(), std::max(centredTop, pageHeight - drawnHeight));
    QCOMPARE(heading->geometry().intersects(board->geometry()), !room);
    if (room)
        QVERIFY(board->y() + drawnHeight <= pageHeight);

    // A change of the window's size centres the board again under the same rule.
    form.resize(1024, 768);
    QTRY_COMPARE(board->y(), (form.height() - board->height()) / 2);
}

QTEST_MAIN(TestHeadingRoom)
#include "tst_headingroom.moc"

/*
 * Checks a drawing canvas pixel by pixel on small images. The shape tests start from a one-colour
 * image, draw through a Canvas confined to its own block, and compare the result with rows of
 * characters, one character a pixel. Shapes take left, top, right and bottom, and the right and
 * bottom edges lie outside the shape. The text test measures where a letter's ink falls instead,
 * and the rounding test needs no image at all.
 */
#include "Canvas.h"
#include "FaceTestSupport.h"

#include <QFontMetrics>
#include <QTest>

using FaceTest::art;

namespace {

// The keys carry alpha FF because pixels of an RGB32 image read back that way.
const QHash<QRgb, char> legend{{0xFFFFFFFF, '.'}, {0xFF000000, '#'}, {0xFFFF0000, 'o'}, {0xFF0000FF, 'b'}};

// The fill is needed, as a new QImage starts with undefined pixels.
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

class TestCanvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rectangleCoversRightAndBottomExcluded();
    void shapesWithoutPenCoverTheirWholeBox();
    void penlessPinEllipse();
    void outlinedEllipseIsClosedAndSymmetric();
    void roundedRectangleCorners();
    void clearBrushKeepsWhatLiesBeneath();
    void emptyBoxesDrawNothing();
    void textTopLeftIsTheGivenPoint();
    void roundingHalvesGoToEven_data();
    void roundingHalvesGoToEven();
};

// The box from (1, 1) to (7, 6) takes columns 1 to 6 and rows 1 to 5. The outline lies inside it
// and leaves 4 by 3 pixels for the fill.
void TestCanvas::rectangleCoversRightAndBottomExcluded()
{
    QImage image = blank(8, 7);
    {
        Canvas canvas(image);
        canvas.setPen(Qt::black);
        canvas.setBrush(Qt::red);
        canvas.rectangle(1, 1, 7, 6);
    }
    QCOMPARE(art(image, legend), QStringList({
                                     "........",
                                     ".######.",
                                     ".#oooo#.",
                                     ".#oooo#.",
                                     ".#oooo#.",
                                     ".######.",
                                     "........",
                                 }));
}

// Without a pen, the fill also takes the pixels an outline would have had, so the 8 by 5 box turns
// all 40 pixels red.
void TestCanvas::shapesWithoutPenCoverTheirWholeBox()
{
    QImage image = blank(8, 5);
    {
        Canvas canvas(image);
        canvas.setPenStyle(Canvas::PenStyle::Clear);
        canvas.setBrush(Qt::red);
        canvas.rectangle(0, 0, 8, 5);
    }
    QCOMPARE(art(image, legend), QStringList(5, "oooooooo"));
}

// The pins of the jumpers: a round 6 x 6 blob, top and bottom rows four pixels wide.
void TestCanvas::penlessPinEllipse()
{
    QImage image = blank(18, 14);
    {
        Canvas canvas(image);
        canvas.setPenStyle(Canvas::PenStyle::Clear);
        canvas.setBrush(Qt::red);
        canvas.ellipse(8, 6, 14, 12);
    }
    // The crop starts at (6, 4), so the box's corner (8, 6) appears at column 2, row 2, with a
    // margin of two pixels on every side.
    QCOMPARE(art(image, legend, QRect(6, 4, 10, 10)), QStringList({
                                                          "..........",
                                                          "..........",
                                                          "...oooo...",
                                                          "..oooooo..",
                                                          "..oooooo..",
                                                          "..oooooo..",
                                                          "..oooooo..",
                                                          "...oooo...",
                                                          "..........",
                                                          "..........",
                                                      }));
    // Nothing outside the box.
    QCOMPARE(art(image, legend).join(QString()).count(u'o'), 32);
}

// The box is 9 by 7, odd both ways, so the halves mirror each other around the single centre pixel
// (5, 4).
void TestCanvas::outlinedEllipseIsClosedAndSymmetric()
{
    QImage image = blank(11, 9);
    {
        Canvas canvas(image);
        canvas.setPen(Qt::black);
        canvas.setBrush(Qt::red);
        canvas.ellipse(1, 1, 10, 8);
    }
    QCOMPARE(art(image, legend), QStringList({
                                     "...........",
                                     "...#####...",
                                     "..#ooooo#..",
                                     ".#ooooooo#.",
                                     ".#ooooooo#.",
                                     ".#ooooooo#.",
                                     "..#ooooo#..",
                                     "...#####...",
                                     "...........",
                                 }));
}

void TestCanvas::roundedRectangleCorners()
{
    QImage image = blank(14, 10);
    {
        Canvas canvas(image);
        canvas.setPen(Qt::black);
        canvas.setBrush(Qt::red);
        // The 12 by 8 box loses two pixels at each end of its top and bottom rows and one at each
        // end of the rows next to them.
        canvas.roundRect(1, 1, 13, 9, 8, 8);
    }
    QCOMPARE(art(image, legend), QStringList({
                                     "..............",
                                     "...########...",
                                     "..#oooooooo#..",
                                     ".#oooooooooo#.",
                                     ".#oooooooooo#.",
                                     ".#oooooooooo#.",
                                     ".#oooooooooo#.",
                                     "..#oooooooo#..",
                                     "...########...",
                                     "..............",
                                 }));
}

void TestCanvas::clearBrushKeepsWhatLiesBeneath()
{
    QImage image = blank(6, 5);
    // A blue ground tells a clear brush from a white one: a fill of either kind would replace the
    // b pixels.
    image.fill(Qt::blue);
    {
        Canvas canvas(image);
        canvas.setPen(Qt::black);
        canvas.setBrushStyle(Canvas::BrushStyle::Clear);
        canvas.rectangle(0, 0, 6, 5);
    }
    QCOMPARE(art(image, legend), QStringList({
                                     "######",
                                     "#bbbb#",
                                     "#bbbb#",
                                     "#bbbb#",
                                     "######",
                                 }));
}

// The boxes have no width (3 to 3), a top below the bottom (4 to 2), and both directions reversed
// (5 to 1). Reversed edges must not be swapped to make a box drawable, and no stray outline pixel
// may remain.
void TestCanvas::emptyBoxesDrawNothing()
{
    QImage image = blank(6, 6);
    {
        Canvas canvas(image);
        canvas.setPen(Qt::black);
        canvas.rectangle(3, 1, 3, 5);
        canvas.ellipse(1, 4, 5, 2);
        canvas.roundRect(5, 5, 1, 1, 2, 2);
    }
    QCOMPARE(art(image, legend), QStringList(6, "......"));
}

void TestCanvas::textTopLeftIsTheGivenPoint()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QImage image = blank(40, 30);
    {
        Canvas canvas(image);
        canvas.setFont(font, Qt::black);
        canvas.textOut(6, 9, QStringLiteral("H"));
    }
    // A null rectangle gives way to the first one joined to it, so this box grows around the ink
    // alone and stays empty if nothing was drawn.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xFFFFFFFF)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    // The glyph's box starts at (6, 9): the capital's ink starts just inside it, below the
    // font's internal leading, and ends above the line's bottom.
    const QFontMetrics metrics(font);
    QVERIFY2(ink.left() >= 6 && ink.left() <= 8, qPrintable(QString::number(ink.left())));
    // The limit follows the metrics of the font in use: with an ascent of 11 and a capital height
    // of 8, the ink could start on rows 9 to 13.
    QVERIFY2(ink.top() >= 9 && ink.top() <= 9 + metrics.ascent() - metrics.capHeight() + 1,
             qPrintable(QString::number(ink.top())));
    QVERIFY(ink.bottom() < 9 + metrics.height());
    // No antialiasing: the ink is the font colour only.
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            QVERIFY(image.pixel(x, y) == 0xFFFFFFFF || image.pixel(x, y) == 0xFF000000);
}

void TestCanvas::roundingHalvesGoToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    // The ties separate this rule from std::round, which would turn 0.5 into 1 and 2.5 into 3. The
    // quotients 34 / 3.5 (about 9.71) and 41 / 4.5 (about 9.11) are no ties.
    QTest::newRow("one half goes down to zero") << 0.5 << 0;
    QTest::newRow("one and a half goes up to two") << 1.5 << 2;
    QTest::newRow("two and a half goes down to two") << 2.5 << 2;
    QTest::newRow("four and a half (18 / 4) goes down to four") << 4.5 << 4;
    QTest::newRow("34 / 3.5 goes to the nearest, ten") << 34 / 3.5 << 10;
    QTest::newRow("41 / 4.5 goes to the nearest, nine") << 41 / 4.5 << 9;
    QTest::newRow("minus one and a half goes to minus two") << -1.5 << -2;
    QTest::newRow("minus one half goes to zero") << -0.5 << 0;
}

void TestCanvas::roundingHalvesGoToEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(Canvas::round(value), rounded);
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"

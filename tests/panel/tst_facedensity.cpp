#include "BaseAddress.h"
#include "FaceTestSupport.h"
#include "RadioPanel.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace Orientation;

namespace {

// Patches are found by exact equality with these values, so a blended pixel at a smoothed edge
// belongs to no patch.
constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Grey = 0xFF808080;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Maroon = 0xFF800000;
constexpr QRgb Green = 0xFF008000;
// The switch's knobs in a colour of their own, apart from the white letters.
constexpr QRgb Orange = 0xFFFF8000;

using MakeControl = std::function<OrientedControl *(QWidget *parent)>;

// The bounding boxes of the patches of `colour` in `image` that cover at least `minimumArea`
// pixels. Pixels touching at a corner belong together, as the steps of a one-pixel outline do.
QList<QRect> patches(const QImage &image, QRgb colour, int minimumArea)
{
    // A flood fill with its own stack instead of recursion. A pixel is marked as seen when it is
    // pushed, not when it is popped, so it enters the stack once and the area counts it once. The
    // scan runs row by row, so the patch with the topmost pixel comes first in the result.
    QList<QRect> found;
    QVector<bool> seen(image.width() * image.height(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || image.pixel(x, y) != colour)
                continue;
            QRect box(x, y, 1, 1);
            int area = 0;
            QList<QPoint> stack{{x, y}};
            seen[y * image.width() + x] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                ++area;
                box |= QRect(p, QSize(1, 1));
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1), QPoint(1, 1),
                                          QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1)}) {
                    const QPoint q = p + step;
                    // The bounds test has to come first, as it guards the index into seen and the
                    // pixel read.
                    if (image.rect().contains(q) && !seen[q.y() * image.width() + q.x()] && image.pixel(q) == colour) {
                        seen[q.y() * image.width() + q.x()] = true;
                        stack << q;
                    }
                }
            }
            if (area >= minimumArea)
                found << box;
        }
    }
    return found;
}

// The control's picture on an image of `scale` device pixels per control pixel, drawn by its
// own paint event as a screen of that density would have it drawn.
QImage rendered(QWidget *control, qreal scale)
{
    // Rounding up keeps a partly covered last pixel: a 43 by 18 control at 1.5 needs 64.5 by 27
    // device pixels and gets 65 by 27. Magenta is none of the shape colours, so a spot left
    // unpainted cannot pass for a shape.
    QImage image(QSize(std::ceil(control->width() * scale), std::ceil(control->height() * scale)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    control->render(&image);
    // Back to 1, so that callers treat the picture as a plain grid of device pixels.
    image.setDevicePixelRatio(1);
    return image;
}

// Takes a QRectF because its right and bottom are left plus width and top plus height, while
// QRect's are one less. A 6 by 6 pin at (7, 6) reads as (7, 6)-(13, 12).
QString boxText(const QRectF &box)
{
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom());
}

} // namespace

// Lets a factory travel through a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(MakeControl)

// The drawn controls on screens of 1.5 and 2 device pixels per pixel: drawn anew at the density,
// not the 1x picture enlarged, with every shape where the 1x geometry scaled puts it.
class TestFaceDensity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void drawnAtTheDensity_data();
    void drawnAtTheDensity();
    void labelsAreDrawnAtTheDensity();
    void panelBevelIsEquallyThickAllRound_data();
    void panelBevelIsEquallyThickAllRound();
    void aVectorPainterGetsShapes();

private:
    // Owns the controls made in a test, which are its children and go with it in cleanup.
    std::unique_ptr<QWidget> window;
};

void TestFaceDensity::init()
{
    window = std::make_unique<QWidget>();
    window->resize(200, 200);
}

void TestFaceDensity::cleanup()
{
    window.reset();
}

void TestFaceDensity::drawnAtTheDensity_data()
{
    QTest::addColumn<MakeControl>("make");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QList<QRgb>>("shapeColours");

    const QList<std::tuple<const char *, MakeControl, QList<QRgb>>> controls{
        {"an open two-pin jumper", [](QWidget *parent) { return new TTwoJumper(parent); }, {Black, Grey, Yellow}},
        {"a closed two-pin jumper facing left",
         [](QWidget *parent) {
             auto *jumper = new TTwoJumper(parent);
             jumper->setClosed(true);
             jumper->setOrientation(otLeft);
             jumper->resize(18, 34);
             return jumper;
         },
         {Black, Maroon, Yellow}},
        {"a three-pin jumper with its shunt on the left",
         [](QWidget *parent) {
             auto *jumper = new TThreeJumper(parent);
             jumper->setJumperState(jsLeft);
             return jumper;
         },
         {Grey, Maroon, Yellow}},
        {"a three-pin jumper facing down with its shunt on the right",
         [](QWidget *parent) {
             auto *jumper = new TThreeJumper(parent);
             jumper->setJumperState(jsRight);
             jumper->setOrientation(otDown);
             return jumper;
         },
         {Grey, Maroon, Yellow}},
        {"the address switch at 2A8",
         [](QWidget *parent) {
             auto *address = new TBaseAddress(parent);
             address->setSwitchColor(QColor(Orange));
             address->setBaseAddressStr(QStringLiteral("2A8"));
             return address;
         },
         {Black, Grey, Orange, Green}},
        {"the address switch facing right at 300",
         [](QWidget *parent) {
             auto *address = new TBaseAddress(parent);
             address->setSwitchColor(QColor(Orange));
             address->setBaseAddressStr(QStringLiteral("300"));
             address->setOrientation(otRight);
             address->resize(61, 102);
             return address;
         },
         {Black, Grey, Orange, Green}},
    };
    for (const auto &[name, make, colours] : controls) {
        for (const qreal scale : {1.5, 2.0}) {
            QTest::addRow("%s at %gx", name, scale) << make << scale << colours;
        }
    }
}

void TestFaceDensity::drawnAtTheDensity()
{
    QFETCH(MakeControl, make);
    QFETCH(qreal, scale);
    QFETCH(QList<QRgb>, shapeColours);
    OrientedControl *control = make(window.get());

    const QImage single = rendered(control, 1);
    QCOMPARE(single, FaceTest::shot(control));
    const QImage dense = rendered(control, scale);
    QVERIFY(!dense.isNull());
    QVERIFY2(dense != single.scaled(dense.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation),
             "the dense picture is the 1x picture enlarged");

    // Every shape of the 1x picture (a patch of one of the face's colours) is at
    // the density a patch of the same colour whose edges lie within a device pixel of the 1x
    // edges scaled.
    constexpr int ShapeArea = 12;
    for (const QRgb colour : shapeColours) {
        const QList<QRect> shapes = patches(single, colour, ShapeArea);
        QVERIFY2(!shapes.isEmpty(), qPrintable(QStringLiteral("no shape of colour %1").arg(colour, 0, 16)));
        const QList<QRect> denseShapes = patches(dense, colour, ShapeArea);
        for (const QRect &shape : shapes) {
            const QRectF expected(shape.x() * scale, shape.y() * scale, shape.width() * scale, shape.height() * scale);
            const bool found = std::any_of(denseShapes.begin(), denseShapes.end(), [&](const QRect &candidate) {
                const QRectF box(candidate);
                return std::abs(box.left() - expected.left()) <= 1 && std::abs(box.top() - expected.top()) <= 1 &&
                       std::abs(box.left() + box.width() - expected.left() - expected.width()) <= 1 &&
                       std::abs(box.top() + box.height() - expected.top() - expected.height()) <= 1;
            });
            QStringList seen;
            for (const QRect &candidate : denseShapes)
                seen << boxText(candidate);
            QVERIFY2(found, qPrintable(QStringLiteral("colour %1: no shape at %2 of %3 scaled; found %4")
                                           .arg(colour, 0, 16)
                                           .arg(boxText(expected), boxText(shape), seen.join(u' '))));
        }
    }
}

// The switch's letters are set at the screen's resolution, smoothed as screen text is, where
// the 1x face has them in two colours only.
void TestFaceDensity::labelsAreDrawnAtTheDensity()
{
    auto *address = new TBaseAddress(window.get());
    const QImage single = rendered(address, 1);
    const QImage dense = rendered(address, 2);
    const auto coloursIn = [](const QImage &image, const QRect &band) {
        QSet<QRgb> colours;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x)
                colours.insert(image.pixel(x, y));
        }
        return colours;
    };
    // The green band under the body holds the address line labels.
    const QRect band = patches(single, Green, 12).value(0);
    // The first green patch is taken; value(0) gives an empty rectangle when there is none, which
    // fails here instead of reading past the list. The box spans the white letters too, though
    // they are not part of the patch.
    QVERIFY(!band.isEmpty());
    QCOMPARE(coloursIn(single, band), QSet<QRgb>({Green, White}));
    const QRect denseBand(band.topLeft() * 2, band.size() * 2);
    // Smoothing adds shades between green and white, hence more than two colours. Pure white must
    // still occur, so the strokes reach their full colour.
    QVERIFY(coloursIn(dense, denseBand).size() > 2);
    QVERIFY(coloursIn(dense, denseBand).contains(White));
}

void TestFaceDensity::panelBevelIsEquallyThickAllRound_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("thickness");
    QTest::newRow("one pixel at 1x") << 1.0 << 1;
    QTest::newRow("one device pixel at 1.5x on every edge, not one on some and two on others") << 1.5 << 1;
    QTest::newRow("two device pixels at 2x") << 2.0 << 2;
    QTest::newRow("three device pixels at 3x") << 3.0 << 3;
}

void TestFaceDensity::panelBevelIsEquallyThickAllRound()
{
    QFETCH(qreal, scale);
    QFETCH(int, thickness);
    auto *panel = new TRadioPanel(window.get());
    panel->setBevelOuter(TRadioPanel::bvRaised);
    panel->resize(40, 30);
    const QRgb light = panel->palette().color(QPalette::Light).rgb();
    const QRgb dark = panel->palette().color(QPalette::Dark).rgb();
    QVERIFY(light != dark);

    const QImage image = rendered(panel, scale);
    const int midX = image.width() / 2;
    const int midY = image.height() / 2;
    // Counts the pixels of one colour from an edge inwards and stops at the first other colour or
    // at the border. Starting at the middle of an edge keeps clear of the corners, where light and
    // dark meet.
    const auto run = [&image](QPoint from, QPoint step, QRgb colour) {
        int length = 0;
        for (QPoint p = from; image.rect().contains(p) && image.pixel(p) == colour; p += step)
            ++length;
        return length;
    };
    QCOMPARE(run({midX, 0}, {0, 1}, light), thickness);
    QCOMPARE(run({0, midY}, {1, 0}, light), thickness);
    QCOMPARE(run({midX, image.height() - 1}, {0, -1}, dark), thickness);
    QCOMPARE(run({image.width() - 1, midY}, {-1, 0}, dark), thickness);
}

// A printer or PDF painter gets the face as shapes and text, not as a picture.
void TestFaceDensity::aVectorPainterGetsShapes()
{
    auto *jumper = new TThreeJumper(window.get());
    jumper->setJumperState(jsLeft);
    auto *address = new TBaseAddress(window.get());

    QBuffer pdf;
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    {
        // The painter is declared after the writer and so is destroyed first, which ends the
        // painting. Both are gone before the buffer is read, so the document is complete.
        QPdfWriter writer(&pdf);
        QPainter painter(&writer);
        jumper->PaintFace(painter, 10);
        painter.translate(0, 300);
        address->PaintFace(painter, 10);
    }
    const QByteArray document = pdf.data();
    QVERIFY(!document.isEmpty());
    QVERIFY2(!document.contains("/Subtype /Image"), "the face went into the document as a picture");
    // A font entry shows that the labels went in as text and not as outlines.
    QVERIFY(document.contains("/Font"));
}

QTEST_MAIN(TestFaceDensity)

#include "tst_facedensity.moc"

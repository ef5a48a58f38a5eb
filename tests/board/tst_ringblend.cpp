/*
 * Compares single pixels of small in-memory images with expected colours after BlendRing has run
 * on them. A data table feeds one test, which builds a fresh image for each row, blends a yellow
 * ring into it and reads one pixel back. The other test checks that points on and beyond the
 * ellipse keep the base colour at full strength.
 */
#include "RingBlend.h"

#include <QTest>

class TestRingBlend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pixels_data();
    void pixels();
    void leavesEverythingOutsideTheEllipse();
};

void TestRingBlend::pixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("base");
    QTest::addColumn<bool>("whiteCore");
    QTest::addColumn<float>("strength");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("expected");

    const QRgb grey = qRgb(0x80, 0x80, 0x80);
    const QRgb yellowBlend = qRgb(0xFF, 0xFF, 0x00);
    QTest::newRow("corner of a 21x17 site stays as it was")
        << QSize(21, 17) << grey << false << 0.5f << QPoint(0, 0) << grey;
    QTest::newRow("middle of the top edge lies on the rim and stays as it was")
        << QSize(21, 17) << grey << false << 0.5f << QPoint(10, 0) << grey;
    // The weight is 0.08, so red and green become 128 + 127 x 0.08 = 138.16, rounded to 138, and
    // blue becomes 128 x 0.92 = 117.76, rounded to 118.
    QTest::newRow("centre of an idle ring gets the faint fill 0.16 x 0.5")
        << QSize(21, 17) << grey << false << 0.5f << QPoint(10, 8) << qRgb(138, 138, 118);
    QTest::newRow("centre of a lit ring gets 0.16 x 0.75")
        << QSize(21, 17) << grey << false << 0.75f << QPoint(10, 8) << qRgb(143, 143, 113);
    QTest::newRow("the ring's peak takes the full ring colour")
        << QSize(65, 65) << grey << false << 1.0f << QPoint(4, 32) << yellowBlend;
    QTest::newRow("the ring's peak is white with the white core")
        << QSize(65, 65) << grey << true << 1.0f << QPoint(4, 32) << qRgb(255, 255, 255);
    QTest::newRow("beside the peak the white core shades into the ring colour")
        << QSize(21, 17) << grey << true << 1.0f << QPoint(1, 8) << qRgb(255, 255, 153);
    // Half of 255 is 127.5 and goes up to 128, while half of blue 1 is 0.5 and goes down to 0.
    // Rounding halves upwards would leave blue at 1.
    QTest::newRow("a colour byte halfway between rounds to the even neighbour")
        << QSize(65, 65) << qRgb(0, 0, 1) << false << 0.5f << QPoint(4, 32) << qRgb(128, 128, 0);
}

void TestRingBlend::pixels()
{
    QFETCH(QSize, size);
    QFETCH(QRgb, base);
    QFETCH(bool, whiteCore);
    QFETCH(float, strength);
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, expected);

    QImage image(size, QImage::Format_RGB32);
    image.fill(base);
    // The extents are one less than the image size: 21x17 passes 20 and 16, which puts the centre
    // exactly on pixel (10, 8).
    BlendRing(image, size.width() - 1, size.height() - 1, whiteCore, qRgb(0xFF, 0xFF, 0x00), strength);
    QCOMPARE(QColor(image.pixel(pixel)), QColor(expected));
}

void TestRingBlend::leavesEverythingOutsideTheEllipse()
{
    QImage image(21, 17, QImage::Format_RGB32);
    image.fill(Qt::black);
    BlendRing(image, 20, 16, true, qRgb(0xFF, 0xFF, 0x00), 1.0f);
    // (1, 1) lies 9/10 across and 7/8 up from the centre; 0.81 + 0.77 exceeds 1, so it is outside
    // although close to the rim.
    for (const QPoint corner : {QPoint(0, 0), QPoint(20, 0), QPoint(0, 16), QPoint(20, 16), QPoint(1, 1), QPoint(19, 15)})
        QCOMPARE(QColor(image.pixel(corner)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(0, 8)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(10, 16)), QColor(Qt::black));
}

QTEST_APPLESS_MAIN(TestRingBlend)
#include "tst_ringblend.moc"

/*
 * Compares the stored board picture and icon files with what the drawing code produces now, so
 * artwork that has fallen behind its generator fails here. The files are read once before the
 * other tests, which take the raw bytes for header and byte checks and the decoded picture for
 * pixel checks. Header fields are read by hand at fixed offsets, while Qt's own readers serve as a
 * second opinion on the pixels. A further group counts coloured blobs inside rectangles of the
 * board, which ties each clickable site to the pins or switch sliders drawn there. The last test
 * feeds the icon encoder pixels that it must reject.
 */
#include "BoardArt.h"
#include "ImageCodecs.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QTest>

#include <stdexcept>

class TestArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the other slots, and none of them run if it fails. A slot ending in
    // _data fills the table for the slot of the same name, which then runs once per row.
    void initTestCase();
    void bmpHeader_data();
    void bmpHeader();
    void bmpDecodesToTheGeneratorsDrawing();
    void bmpBytesAreWhatTheGeneratorWritesNow();
    void siteLiesOverItsPart_data();
    void siteLiesOverItsPart();
    void icoHeader_data();
    void icoHeader();
    void iconFilesAreWhatTheGeneratorDrawsNow();
    void icoEncoderRefusesPixelsItCannotStore_data();
    void icoEncoderRefusesPixelsItCannotStore();

private:
    // Raw file bytes, and in board the picture Qt decodes from bmp. They are set in initTestCase
    // and only read afterwards, so the tests do not depend on each other's order.
    QByteArray bmp;
    QByteArray ico;
    QImage board;
};

namespace {

// SETUP_RESOURCES_DIR must be a string literal, since it is joined to the slash at compile time. A
// file that cannot be opened gives an empty array, which the callers' checks then report.
QByteArray readResource(const QString &name)
{
    QFile file(QStringLiteral(SETUP_RESOURCES_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Reads an unsigned field of one to four bytes; offset + size must not pass the end of the array.
// It starts at the last byte, the most significant one, and shifts it up as the others follow. The
// bytes DE 00 0C 00 at offset 2 of the bitmap become 0x0C00DE, which is 786,654.
quint32 littleEndian(const QByteArray &bytes, int offset, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(offset + i));
    return value;
}

// Gold has strong red and green with clearly less blue. The red minus blue test keeps out white
// and grey, where the channels are nearly equal, and the limit on red against green keeps out
// plain reds.
bool isPinGold(QRgb pixel)
{
    const int red = qRed(pixel);
    const int green = qGreen(pixel);
    const int blue = qBlue(pixel);
    return red > 0x90 && green > 0x60 && red - blue > 0x50 && qAbs(red - green) < 0x60;
}

bool isKnobWhite(QRgb pixel)
{
    return qRed(pixel) > 0xB0 && qGreen(pixel) > 0xB0 && qBlue(pixel) > 0xB0;
}

// Counts the separate blobs of `wanted` pixels that lie wholly inside `site` and have at least `minArea`
// pixels; a blob cut by the site's edge does not count, so a part half outside its site is caught.
int blobsInside(const QImage &image, const QRect &site, bool (*wanted)(QRgb), int minArea)
{
    // One flag per pixel of the whole image, indexed y * width + x, so a blob is filled once
    // however many of its pixels the scan meets. The site must lie inside the image, because the
    // scan reads its pixels without a bounds check.
    QList<bool> seen(qsizetype(image.width()) * image.height(), false);
    int count = 0;
    for (int y = site.top(); y <= site.bottom(); ++y) {
        for (int x = site.left(); x <= site.right(); ++x) {
            if (seen[y * image.width() + x] || !wanted(image.pixel(x, y)))
                continue;
            QRect bounds(x, y, 1, 1);
            int area = 0;
            QList<QPoint> pending{{x, y}};
            // A pixel is marked when it is queued, not when it is taken out. Otherwise two
            // neighbours could both queue it and the area would come out too large.
            seen[y * image.width() + x] = true;
            while (!pending.isEmpty()) {
                const QPoint at = pending.takeLast();
                ++area;
                bounds = bounds.united(QRect(at, QSize(1, 1)));
                // Only the four direct neighbours connect, so blobs touching at a corner count
                // separately. The fill is held to the image and not to the site: it has to follow
                // a blob over the site's edge for the bounds to show that it sticks out.
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = at + step;
                    if (!image.rect().contains(next) || seen[next.y() * image.width() + next.x()] ||
                        !wanted(image.pixel(next)))
                        continue;
                    seen[next.y() * image.width() + next.x()] = true;
                    pending.append(next);
                }
            }
            if (area >= minArea && site.contains(bounds))
                ++count;
        }
    }
    return count;
}

} // namespace

// The emptiness checks come first so that a missing file is named as such, rather than showing up
// as a failed decode.
void TestArtwork::initTestCase()
{
    bmp = readResource("board.bmp");
    ico = readResource("mainicon.ico");
    QVERIFY2(!bmp.isEmpty(), "app/resources/board.bmp is missing");
    QVERIFY2(!ico.isEmpty(), "app/resources/mainicon.ico is missing");
    QVERIFY(board.loadFromData(bmp, "BMP"));
}

void TestArtwork::bmpHeader_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    QTest::addColumn<quint32>("expected");

    // The two letters are read as one little-endian number, so B is the low byte: 0x42 | 0x4D00 =
    // 0x4D42. Values in this table carry a u or a cast because Qt Test demands the column's exact
    // type.
    QTest::newRow("the file starts with the BM signature") << 0 << 2 << quint32('B' | 'M' << 8);
    QTest::newRow("the stored file size is 786,654 bytes") << 2 << 4 << 786654u;
    QTest::newRow("the pixels start right after the 54 header bytes") << 10 << 4 << 54u;
    QTest::newRow("the info header is the 40-byte kind") << 14 << 4 << 40u;
    QTest::newRow("the picture is 600 pixels wide") << 18 << 4 << 600u;
    QTest::newRow("the height is +437, so rows are stored bottom-up") << 22 << 4 << 437u;
    QTest::newRow("there is one colour plane") << 26 << 2 << 1u;
    QTest::newRow("every pixel takes 24 bits") << 28 << 2 << 24u;
    QTest::newRow("the pixels are not compressed") << 30 << 4 << 0u;
    // 600 pixels of 3 bytes make 1,800 bytes, already a multiple of four, so rows need no padding.
    // 437 such rows are 786,600 bytes, and the 54 header bytes bring the file to 786,654.
    QTest::newRow("the pixel data is 437 rows of 1,800 bytes") << 34 << 4 << 786600u;
}

void TestArtwork::bmpHeader()
{
    QFETCH(int, offset);
    QFETCH(int, size);
    QFETCH(quint32, expected);

    QCOMPARE(bmp.size(), 786654);
    QCOMPARE(littleEndian(bmp, offset, size), expected);
}

// Both pictures are brought to the same format first, because QImage's comparison also takes the
// format into account.
void TestArtwork::bmpDecodesToTheGeneratorsDrawing()
{
    QCOMPARE(board.size(), QSize(600, 437));
    // An independent decoder reading the same pixels proves the row order and the byte order of each pixel.
    const QImage drawn = BoardArt::drawBoard().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(board.convertToFormat(QImage::Format_RGB32), drawn);
}

void TestArtwork::bmpBytesAreWhatTheGeneratorWritesNow()
{
    const QByteArray fresh = BoardArt::encodeBmp24(BoardArt::drawBoard());
    // Equal sizes are established first, so the loop can index both arrays with the same i.
    QCOMPARE(fresh.size(), bmp.size());
    for (int i = 0; i < fresh.size(); ++i) {
        if (fresh.at(i) == bmp.at(i))
            continue;
        // Turns a byte's position into picture coordinates, with y counted from the bottom because
        // the last row is stored first. Byte 1857 is pixel byte 1803: x is 1803 % 1800 / 3 = 1 and
        // y is 436 - 1 = 435. QFAIL leaves the function, so only the first difference is reported.
        const int pixelByte = i - 54;
        const QString where =
            pixelByte < 0 ? QStringLiteral("header byte %1").arg(i)
                          : QStringLiteral("pixel (%1, %2)").arg(pixelByte % 1800 / 3).arg(436 - pixelByte / 1800);
        QFAIL(qPrintable("board.bmp is stale from " + where + "; rebuild the boardart_generate target"));
    }
}

// Sites are in pixels of the 600 x 437 board. The expected pins are rows times pins per row, such
// as 5 x 3 = 15 for CommProtA. Moving a part in the drawing means moving its site here too.
void TestArtwork::siteLiesOverItsPart_data()
{
    QTest::addColumn<QRect>("site");
    QTest::addColumn<int>("goldPins");
    QTest::addColumn<int>("switchKnobs");

    QTest::newRow("CommProtA covers five rows of three-pin protocol jumpers") << QRect(451, 120, 37, 43) << 15 << 0;
    QTest::newRow("ComProtB covers five rows of three-pin protocol jumpers") << QRect(460, 236, 31, 44) << 15 << 0;
    QTest::newRow("RTSA covers the RTS and AUTO pairs") << QRect(280, 42, 19, 17) << 4 << 0;
    QTest::newRow("RTSB covers the RTS and AUTO pairs") << QRect(257, 175, 19, 17) << 4 << 0;
    QTest::newRow("EchoA covers the ECHO pair alone") << QRect(280, 30, 19, 11) << 2 << 0;
    QTest::newRow("EchoB covers the ECHO pair alone") << QRect(257, 163, 19, 11) << 2 << 0;
    QTest::newRow("Bias1 covers two bias pairs") << QRect(415, 146, 21, 17) << 4 << 0;
    QTest::newRow("Bias2 covers two bias pairs") << QRect(417, 252, 21, 23) << 4 << 0;
    // The two sites share columns 464 to 487 and rows 120 to 128. The two protocol pins there join
    // the pair's own two, hence 4.
    QTest::newRow("TermA covers its pair and the two protocol pins where it overlaps CommProtA")
        << QRect(464, 111, 24, 18) << 4 << 0;
    QTest::newRow("TermB covers its pair alone") << QRect(474, 226, 17, 9) << 2 << 0;
    QTest::newRow("IRQA covers five three-pin level jumpers") << QRect(117, 285, 44, 29) << 15 << 0;
    QTest::newRow("IRQB covers six three-pin level jumpers") << QRect(283, 296, 49, 30) << 18 << 0;
    QTest::newRow("BaseA covers a seven-way address switch") << QRect(62, 145, 30, 63) << 0 << 7;
    QTest::newRow("BaseB covers a seven-way address switch") << QRect(62, 244, 30, 63) << 0 << 7;
}

// Both counts are checked for each row, so a zero matters too: no gold pin may lie wholly inside
// an address switch's site.
void TestArtwork::siteLiesOverItsPart()
{
    QFETCH(QRect, site);
    QFETCH(int, goldPins);
    QFETCH(int, switchKnobs);

    const QImage image = board.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(blobsInside(image, site, isPinGold, 4), goldPins);
    // A slider is 6 x 5 pixels; the switch numbers printed beside the sliders are smaller blobs.
    QCOMPARE(blobsInside(image, site, isKnobWhite, 20), switchKnobs);
}

// The offsets follow from the layout: 6 directory bytes and a 16-byte entry put the image at 22,
// and its 40-byte header puts the palette at 62. The sixteenth colour is then at 62 + 15 * 4 =
// 122. The entry's length is 40 + 64 + 512 + 128 = 744.
void TestArtwork::icoHeader_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    QTest::addColumn<quint32>("expected");

    QTest::newRow("the directory is an icon, not a cursor") << 2 << 2 << 1u;
    QTest::newRow("the directory holds one image") << 4 << 2 << 1u;
    QTest::newRow("the entry is 32 pixels wide") << 6 << 1 << 32u;
    QTest::newRow("the entry is 32 pixels high") << 7 << 1 << 32u;
    QTest::newRow("the entry has 16 colours") << 8 << 1 << 16u;
    QTest::newRow("the entry has 4 bits per pixel") << 12 << 2 << 4u;
    QTest::newRow("the entry's bytes run to the end of the file") << 14 << 4 << 744u;
    QTest::newRow("the image starts after the directory") << 18 << 4 << 22u;
    QTest::newRow("the image has a 40-byte info header") << 22 << 4 << 40u;
    QTest::newRow("the image is 32 pixels wide") << 26 << 4 << 32u;
    QTest::newRow("the stored height counts colour and mask rows") << 30 << 4 << 64u;
    QTest::newRow("the image has 4 bits per pixel") << 36 << 2 << 4u;
    QTest::newRow("the image is not compressed") << 38 << 4 << 0u;
    QTest::newRow("the palette's first entry is black") << 62 << 4 << 0u;
    QTest::newRow("the palette's last entry is white") << 122 << 4 << 0x00FFFFFFu;
}

void TestArtwork::icoHeader()
{
    QFETCH(int, offset);
    QFETCH(int, size);
    QFETCH(quint32, expected);

    // Directory, entry, info header, 16 palette entries, 32 rows of 16 colour bytes and 32 rows of 4 mask bytes.
    QCOMPARE(ico.size(), 6 + 16 + 40 + 64 + 512 + 128);
    QCOMPARE(littleEndian(ico, offset, size), expected);
}

void TestArtwork::iconFilesAreWhatTheGeneratorDrawsNow()
{
    const QImage drawn = BoardArt::drawIcon(32);
    // The bytes are compared before any decoding, so a stale file fails here and the pixel checks
    // below test the format itself.
    QCOMPARE(ico, BoardArt::encodeIco4(drawn, BoardArt::iconPalette()));

    // The platform's own readers see the same picture, transparent where the mask says so.
    QImage fromIco;
    QVERIFY(fromIco.loadFromData(ico, "ICO"));
    QImage fromPng;
    QVERIFY(fromPng.loadFromData(readResource("mainicon.png"), "PNG"));
    for (const QImage &read : {fromIco, fromPng}) {
        QCOMPARE(read.size(), QSize(32, 32));
        const QImage argb = read.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb want = drawn.pixel(x, y);
                const QRgb got = argb.pixel(x, y);
                // A fully transparent pixel shows no colour, so the colour left in it may differ
                // between the drawing and a reader. Any other pixel must match in colour and
                // alpha.
                if (qAlpha(want) == 0 && qAlpha(got) == 0)
                    continue;
                QVERIFY2(got == want, qPrintable(QStringLiteral("icon pixel (%1, %2) is %3, drawn %4")
                                                     .arg(x)
                                                     .arg(y)
                                                     .arg(got, 8, 16, QLatin1Char('0'))
                                                     .arg(want, 8, 16, QLatin1Char('0'))));
            }
        }
    }
    // The drawing has at least one transparent pixel, so the comparison above really does exercise
    // the mask.
    QCOMPARE(qAlpha(drawn.pixel(0, 0)), 0);

    // For the large icon only the size, the alpha channel and one clear corner are checked; its
    // pixels are not compared with a drawing.
    QImage large;
    QVERIFY(large.loadFromData(readResource("mainicon-256.png"), "PNG"));
    QCOMPARE(large.size(), QSize(256, 256));
    QVERIFY(large.hasAlphaChannel());
    QCOMPARE(qAlpha(large.pixel(0, 0)), 0);
}

void TestArtwork::icoEncoderRefusesPixelsItCannotStore_data()
{
    QTest::addColumn<QRgb>("pixel");

    // Red is a single step away from the palette colour used in the next row, so an encoder that
    // rounded to the nearest entry would be caught.
    QTest::newRow("an opaque colour outside the palette") << qRgb(0x01, 0x80, 0x00);
    // The icon's mask has one bit per pixel, either shown or clear, so an alpha of 0x80 cannot be
    // stored.
    QTest::newRow("a half-transparent palette colour") << qRgba(0x00, 0x80, 0x00, 0x80);
}

void TestArtwork::icoEncoderRefusesPixelsItCannotStore()
{
    QFETCH(QRgb, pixel);

    // The untouched drawing encodes without trouble in the icon file test, so the exception must
    // come from the one pixel replaced here.
    QImage image = BoardArt::drawIcon(32);
    image.setPixel(16, 16, pixel);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, BoardArt::encodeIco4(image, BoardArt::iconPalette()));
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"

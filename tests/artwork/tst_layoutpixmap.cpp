// The layouts' picture reader against Qt's own readers: the same pixels for the bitmaps it reads
// itself, and every other file left to Qt.
#include "LayoutPixmap.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Gives an empty array when the file cannot be opened; readsAsQtDoes checks for that before it
// decodes.
QByteArray readFile(const QString &name)
{
    QFile file(QStringLiteral(SETUP_RESOURCES_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What Qt's own bitmap writer makes of a small picture with distinct pixels: 24 bits a pixel.
QByteArray smallBitmap(int width, int height)
{
    // Red depends on the column and green on the row, so swapped rows, columns or channels change
    // the picture. At 5 x 3 the largest values are 159, 113 and 102, so no channel passes 255.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(37 * x + 11, 53 * y + 7, 17 * (x + y)));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The array is taken by value, so the caller's bitmap stays intact for the next row. Field decides
// how many bytes are overwritten: a quint16 of 32 at offset 28 writes 20 00. The field must lie
// wholly inside the array.
template <typename Field> QByteArray withField(QByteArray bytes, int offset, Field value)
{
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

} // namespace

class TestLayoutPixmap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAsQtDoes_data();
    void readsAsQtDoes();
    void leavesOtherFilesToQt_data();
    void leavesOtherFilesToQt();
    void loadsWhatQtLoads_data();
    void loadsWhatQtLoads();
};

void TestLayoutPixmap::readsAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("the stored board picture") << readFile(QStringLiteral("board.bmp"));
    // Five pixels take 15 bytes, so a stored row is 16 bytes long and the last one must be
    // skipped. One pixel takes 3 bytes of a 4-byte row.
    QTest::newRow("rows padded to four bytes") << smallBitmap(5, 3);
    QTest::newRow("one pixel") << smallBitmap(1, 1);
}

void TestLayoutPixmap::readsAsQtDoes()
{
    QFETCH(QByteArray, file);
    QVERIFY(!file.isEmpty());
    // Qt's result is converted because image comparison includes the format, and the decoder is
    // expected to deliver RGB32.
    const QImage expected = QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull());

    const QImage decoded = LayoutPixmap::decodeBitmap24(file);
    QCOMPARE(decoded.format(), QImage::Format_RGB32);
    QCOMPARE(decoded, expected);
}

// The altered rows start from the 5 x 3 bitmap that readsAsQtDoes expects to decode, each with one
// thing changed, so a refusal can be traced to that change.
void TestLayoutPixmap::leavesOtherFilesToQt_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray small = smallBitmap(5, 3);
    QTest::newRow("32 bits a pixel") << withField<quint16>(small, 28, 32);
    QTest::newRow("two colour planes") << withField<quint16>(small, 26, 2);
    QTest::newRow("run-length compressed") << withField<quint32>(small, 30, 1);
    QTest::newRow("rows stored top-down") << withField<qint32>(small, 22, -3);
    QTest::newRow("no width") << withField<qint32>(small, 18, 0);
    // At three bytes a pixel this width needs 6,442,450,941 bytes a row, which does not fit in 32
    // bits.
    QTest::newRow("a width beyond any screen") << withField<qint32>(small, 18, 0x7fffffff);
    QTest::newRow("an older, shorter header") << withField<quint32>(small, 14, 12);
    // Just one byte is missing, so a check that is off by one would let the file through.
    QTest::newRow("rows promised beyond the end of the file") << small.left(small.size() - 1);
    QTest::newRow("pixels said to start inside the header") << withField<quint32>(small, 10, 20);
    // As a signed 32-bit number this offset is -1, so a signed comparison with the file size would
    // not notice it.
    QTest::newRow("pixels said to start past the end") << withField<quint32>(small, 10, 0xffffffff);
    QTest::newRow("a header cut short") << small.left(40);
    QTest::newRow("not a bitmap") << readFile(QStringLiteral("mainicon.png"));
    QTest::newRow("nothing") << QByteArray();
}

void TestLayoutPixmap::leavesOtherFilesToQt()
{
    QFETCH(QByteArray, file);
    // A null image is how the decoder declines a file.
    QVERIFY(LayoutPixmap::decodeBitmap24(file).isNull());
}

void TestLayoutPixmap::loadsWhatQtLoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("the board picture") << "board.bmp" << readFile(QStringLiteral("board.bmp"));
    // leavesOtherFilesToQt expects the decoder to refuse these same bytes, so load has to get the
    // picture another way.
    QTest::newRow("a bitmap stored top-down") << "topdown.bmp" << withField<qint32>(smallBitmap(5, 3), 22, -3);
    QTest::newRow("the icon") << "icon.png" << readFile(QStringLiteral("mainicon.png"));
}

void TestLayoutPixmap::loadsWhatQtLoads()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile out(dir.filePath(name));
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), file.size());
    // Closing flushes the bytes to disk before the two loaders open the file by name.
    out.close();

    const QPixmap loaded = LayoutPixmap::load(out.fileName().toUtf8().constData());
    const QPixmap expected(out.fileName());
    // Without this check two failed loads would give two null images, which compare equal.
    QVERIFY(!expected.isNull());
    QCOMPARE(loaded.toImage(), expected.toImage());
}

// The tests create pixmaps, which need a GUI application; this macro sets one up before the tests
// run.
QTEST_MAIN(TestLayoutPixmap)
#include "tst_layoutpixmap.moc"

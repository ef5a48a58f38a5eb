/*
 * Tests the address switch from both ends: how hexadecimal text becomes an address, and how that
 * address is drawn. With n switches an address keeps bits 10 - n to 9, so seven switches cover A3
 * to A9 under the mask 3F8. By default a switch is ON for a 0 bit, which is why address 0 shows
 * all knobs up. The drawing tests grab the control and read single pixels at fixed coordinates, so
 * they depend on the face being exactly 102 by 61, or 61 by 102 when upright. A fresh window and
 * control are made around each test.
 */
#include "BaseAddress.h"
#include "ConversionError.h"
#include "FaceTestSupport.h"
#include "HexAddress.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Orientation;
using FaceTest::shot;

namespace {

// The alpha byte is written as FF because pixel() reports it so for the RGB32 images that shot()
// returns; without it no comparison would match.
const QRgb black = 0xFF000000;
const QRgb white = 0xFFFFFFFF;
const QRgb grey = 0xFF808080;
const QRgb green = 0xFF008000;

// Left edges of the slots on a 102-pixel-wide face.
const QList<int> sevenSlots{3, 17, 31, 45, 59, 73, 87};
// The pitch shrinks from 14 to 12 pixels with the eighth switch, so neighbouring slots touch: the
// first covers columns 2 to 13 and the next starts at 14.
const QList<int> eightSlots{2, 14, 26, 38, 50, 62, 74, 86};

// Reads each switch of an up face of height 61 (slots from row 13 to 34, knobs 9 high):
// 'U' for a knob at the ON side, 'D' at the OFF side, '?' for anything else.
QString knobs(const QImage &face, const QList<int> &slotLefts)
{
    // Two points per slot decide. Row 17 lies inside a knob at the ON side and row 30 inside one
    // at the OFF side, so exactly one must be white and the other grey.
    QString read;
    for (const int x : slotLefts) {
        const QRgb upper = face.pixel(x + 5, 17);
        const QRgb lower = face.pixel(x + 5, 30);
        read += upper == white && lower == grey ? u'U' : upper == grey && lower == white ? u'D' : u'?';
    }
    return read;
}

// Turns a thrown ConversionError into its message so that it can be compared in a table. An empty
// result means that nothing was thrown; other exception types pass through and fail the test.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ConversionError &error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// Delivers queued repaint requests, so that a paint count read afterwards includes them.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

// One control under test, rebuilt by init() and dropped by cleanup() around each function and each
// data row, so that a switch count or address set in one cannot leak into the next.
class TestBaseAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void readingHexText_data();
    void readingHexText();
    void defaults();
    void writingTheAddress();
    void equalAddressDoesNotRepaint();
    void tooManyDigitsChangeNothing();
    void switchCountAppliesAtTheNextAddress();
    void switchCountOutsideOneToTenIsRefused_data();
    void switchCountOutsideOneToTenIsRefused();
    void upFaceOfTheCardPageSwitch();
    void knobPositions_data();
    void knobPositions();
    void cardPageSwitchFacesRight();
    void eachOrientationIsTheUpFaceTurned_data();
    void eachOrientationIsTheUpFaceTurned();

private:
    std::unique_ptr<QWidget> host;
    // Owned by `host` as its child widget and never deleted directly; cleanup() clears it because
    // it dangles once the host is gone.
    TBaseAddress *address = nullptr;
};

void TestBaseAddress::init()
{
    host = std::make_unique<QWidget>();
    host->resize(200, 200);
    address = new TBaseAddress(host.get());
}

void TestBaseAddress::cleanup()
{
    host.reset();
    address = nullptr;
}

void TestBaseAddress::readingHexText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("switches");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    // In the value column this means that no address was read, in the error column that nothing
    // was thrown. A row with both is text to be ignored, not an error.
    const QString none;
    QTest::newRow("200 reads as 200") << "200" << 7 << "200" << none;
    // 2A5 ends in the bits 0101; the mask 3F8 clears the lowest three, which leaves 2A0.
    QTest::newRow("2a5 loses the bits below the switches") << "2a5" << 7 << "2A0" << none;
    QTest::newRow("2A7 loses them too") << "2A7" << 7 << "2A0" << none;
    // What remains after the letters are dropped is 0100, hence 100.
    QTest::newRow("0x1y0z0 drops the letters and reads the first 0 as a leading zero")
        << "0x1y0z0" << 7 << "100" << none;
    QTest::newRow("3ff keeps the seven switches' bits") << "3ff" << 7 << "3F8" << none;
    QTest::newRow("7 lies below every switch") << "7" << 7 << "0" << none;
    QTest::newRow("FFFFFFFF is eight digits, all ones") << "FFFFFFFF" << 7 << "3F8" << none;
    // The limit of eight digits counts from the first digit that is not zero, so these twelve
    // characters hold only three.
    QTest::newRow("leading zeros beyond eight digits are fine") << "000000000200" << 7 << "200" << none;
    // The eighth switch adds bit 2, so the mask becomes 3FC.
    QTest::newRow("with eight switches 3FF keeps 3FC") << "3FF" << 8 << "3FC" << none;
    QTest::newRow("with ten switches every bit up to 9 stays") << "3FF" << 10 << "3FF" << none;
    QTest::newRow("with one switch only bit 9 stays") << "3FF" << 1 << "200" << none;
    QTest::newRow("an empty text has no digit") << "" << 7 << none << none;
    QTest::newRow("XYZ has no digit") << "XYZ" << 7 << none << none;
    // Upper-casing the text before picking out the digits would turn the ligature into FF and read
    // 2FF0, which shows as 3F0 under seven switches.
    QTest::newRow("an ff ligature is no pair of digits") << QStringLiteral("2\uFB000") << 7 << "20" << none;
    QTest::newRow("nine significant digits are too many")
        << "123456789" << 7 << none << "'$123456789' is not a valid integer value";
    QTest::newRow("the error names the cleaned digits, leading zero included")
        << "0x1_2345-6789a" << 7 << none << "'$0123456789A' is not a valid integer value";
}

void TestBaseAddress::readingHexText()
{
    QFETCH(QString, text);
    QFETCH(int, switches);
    QFETCH(QString, value);
    QFETCH(QString, error);
    std::optional<quint32> read;
    QCOMPARE(errorOf([&] { read = HexAddress::read(text, switches); }), error);
    // After an error no value was assigned, so there is nothing further to compare.
    if (!error.isEmpty())
        return;
    // Presence is checked apart from the value, because "no digit" and "address 0" are different
    // results: the first leaves the control alone, the second clears it.
    QCOMPARE(read.has_value(), !value.isEmpty());
    if (read)
        QCOMPARE(HexAddress::toText(*read), value);
}

void TestBaseAddress::defaults()
{
    QCOMPARE(address->size(), QSize(102, 61));
    QCOMPARE(address->SwitchColor(), QColor(Qt::white));
    QCOMPARE(address->OnIsOne(), false);
    QCOMPARE(address->LeftToRight(), false);
    QCOMPARE(address->Orientation(), otUp);
    QCOMPARE(address->NumSwitches(), 7);
    QCOMPARE(address->BaseAddressStr(), QStringLiteral("0"));
    QCOMPARE(address->AddressValue(), 0u);
    // Display only: it offers no click event.
    QCOMPARE(address->metaObject()->indexOfSignal("OnClick(QObject*)"), -1);
}

void TestBaseAddress::writingTheAddress()
{
    address->setBaseAddressStr(QStringLiteral("200"));
    QCOMPARE(address->AddressValue(), 0x200u);
    QCOMPARE(address->BaseAddressStr(), QStringLiteral("200"));

    address->setBaseAddressStr(QStringLiteral("2a7"));
    QCOMPARE(address->BaseAddressStr(), QStringLiteral("2A0"));

    // None of these texts holds a hexadecimal digit, so the address from the step before must
    // survive all three.
    for (const QString &ignored : {QString(), QStringLiteral("XYZ"), QStringLiteral("-.,")}) {
        address->setBaseAddressStr(ignored);
        QCOMPARE(address->AddressValue(), 0x2A0u);
        QCOMPARE(address->BaseAddressStr(), QStringLiteral("2A0"));
    }

    // 7 does hold a digit, so it is written and not ignored; the mask then clears its three bits
    // and the address becomes 0.
    address->setBaseAddressStr(QStringLiteral("7"));
    QCOMPARE(address->BaseAddressStr(), QStringLiteral("0"));
}

void TestBaseAddress::equalAddressDoesNotRepaint()
{
    FaceTest::PaintCounter paints(address);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QTRY_VERIFY(paints.count() > 0);
    // The change to 200 is painted before the count is taken, so it cannot be mistaken for a
    // repaint by the writes that follow.
    address->setBaseAddressStr(QStringLiteral("200"));
    settle();

    const int before = paints.count();
    // Both texts come down to the stored address: 0200 loses its zero, and 207 loses the bits
    // below A3.
    address->setBaseAddressStr(QStringLiteral("0200"));
    address->setBaseAddressStr(QStringLiteral("207"));
    settle();
    QCOMPARE(paints.count(), before);
    QCOMPARE(address->BaseAddressStr(), QStringLiteral("200"));

    // 208 sets bit 3, the lowest one that has a switch, and so must repaint.
    address->setBaseAddressStr(QStringLiteral("208"));
    settle();
    QVERIFY(paints.count() > before);
}

void TestBaseAddress::tooManyDigitsChangeNothing()
{
    address->setBaseAddressStr(QStringLiteral("300"));
    const QImage before = shot(address);
    // Nine digits make the conversion throw. The address, its text and the picture must all stay
    // as they were, so the error has to come before anything is stored.
    QCOMPARE(errorOf([&] { address->setBaseAddressStr(QStringLiteral("100000000")); }),
             QStringLiteral("'$100000000' is not a valid integer value"));
    QCOMPARE(address->AddressValue(), 0x300u);
    QCOMPARE(address->BaseAddressStr(), QStringLiteral("300"));
    QCOMPARE(shot(address), before);
}

void TestBaseAddress::switchCountAppliesAtTheNextAddress()
{
    address->setBaseAddressStr(QStringLiteral("3FF"));
    QCOMPARE(address->BaseAddressStr(), QStringLiteral("3F8"));
    // A new count does not recompute the stored address: 3F8 stays until the next write, when 3FF
    // is masked to 3FC.
    address->setNumSwitches(8);
    QCOMPARE(address->AddressValue(), 0x3F8u);
    QCOMPARE(address->BaseAddressStr(), QStringLiteral("3F8"));
    address->setBaseAddressStr(QStringLiteral("3FF"));
    QCOMPARE(address->BaseAddressStr(), QStringLiteral("3FC"));

    // The drawing takes the new count at once: eight slots, all knobs OFF.
    QCOMPARE(knobs(shot(address), eightSlots), QStringLiteral("DDDDDDDD"));
}

void TestBaseAddress::switchCountOutsideOneToTenIsRefused_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("no switch at all") << 0;
    // Eleven switches would start at bit 10 - 11 = -1.
    QTest::newRow("eleven switches would reach below bit 0") << 11;
    QTest::newRow("a byte's largest value") << 255;
    QTest::newRow("a negative count") << -1;
}

void TestBaseAddress::switchCountOutsideOneToTenIsRefused()
{
    QFETCH(int, count);
    address->setNumSwitches(count);
    // A refused count is dropped without an error and the old one stays. The knobs are all up
    // because the address is still 0.
    QCOMPARE(address->NumSwitches(), 7);
    QCOMPARE(knobs(shot(address), sevenSlots), QStringLiteral("UUUUUUU"));
}

// The face of the card page's switch (102 x 61 when up) showing address 200.
void TestBaseAddress::upFaceOfTheCardPageSwitch()
{
    address->setBaseAddressStr(QStringLiteral("200"));
    const QImage face = shot(address);
    QCOMPARE(face.size(), QSize(102, 61));

    // The slots span rows 13 to 34. Each is 12 columns wide with black edges at x and x + 11, and
    // two black columns separate it from the next.
    for (int y = 13; y < 35; ++y) {
        for (const int x : sevenSlots) {
            QCOMPARE(face.pixel(x, y), black);
            QCOMPARE(face.pixel(x + 11, y), black);
            QCOMPARE(face.pixel(x + 12, y), black);
            QCOMPARE(face.pixel(x + 13, y), black);
        }
        QCOMPARE(face.pixel(0, y), black);
        QCOMPARE(face.pixel(101, y), black);
    }
    for (const int x : sevenSlots) {
        for (int i = x; i < x + 12; ++i) {
            QCOMPARE(face.pixel(i, 13), black);
            QCOMPARE(face.pixel(i, 34), black);
        }
    }
    for (int x = 0; x < 102; ++x)
        for (int y = 35; y < 38; ++y)
            QCOMPARE(face.pixel(x, y), black);

    // Six switches ON: knob (x, 13, x + 12, 22); A9 OFF: knob (x, 26, x + 12, 35).
    for (int i = 0; i < 7; ++i) {
        const int x = sevenSlots.at(i);
        // Address 200 sets only bit 9, and a 1 bit means OFF, so the last switch, A9, is the only
        // one down.
        const bool on = i < 6;
        for (int y = 14; y < 34; ++y) {
            // Inside the slot's frame an ON knob is white in rows 14 to 20 with its edge in row 21
            // and grey below; an OFF knob has its edge in row 26 and is white in rows 27 to 33.
            const bool inKnob = on ? y < 21 : y > 26;
            const bool knobEdge = on ? y == 21 : y == 26;
            const QRgb expected = knobEdge ? black : inKnob ? white : grey;
            for (int k = x + 1; k < x + 11; ++k)
                QCOMPARE(face.pixel(k, y), expected);
        }
    }
    QCOMPARE(knobs(face, sevenSlots), QStringLiteral("UUUUUUD"));

    // The label strip from row 38: green, with white text only above each slot, two rows of it.
    for (int y = 38; y < 61; ++y) {
        // Each pixel must be exactly green or white, so smoothed text would fail here: its blended
        // edge pixels are neither.
        for (int x = 0; x < 102; ++x) {
            const bool underSlot =
                std::any_of(sevenSlots.begin(), sevenSlots.end(), [x](int left) { return x >= left && x < left + 12; });
            QVERIFY(face.pixel(x, y) == green || (underSlot && face.pixel(x, y) == white));
        }
    }
    const auto whiteIn = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (face.pixel(x, y) == white)
                    return true;
        return false;
    };
    for (const int x : sevenSlots) {
        // Rows 38 to 47 hold the upper line of the label and rows 48 to 60 the lower; each slot
        // needs some white in both.
        QVERIFY(whiteIn(QRect(x, 38, 12, 10)));
        QVERIFY(whiteIn(QRect(x, 48, 12, 13)));
    }
    // "ON" at the top-left of the black body, and nothing else white above the slots.
    QVERIFY(whiteIn(QRect(0, 0, 24, 13)));
    QVERIFY(!whiteIn(QRect(30, 0, 72, 13)));
}

// The expected knobs read from left to right on the face, A3 first for seven switches. The words
// name switches by their place, not by the address bit they show, so with LeftToRight address 200
// turns the leftmost switch, A3, off.
void TestBaseAddress::knobPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("onIsOne");
    QTest::addColumn<bool>("leftToRight");
    QTest::addColumn<int>("switches");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("words");
    QTest::newRow("address 0 shows every knob ON")
        << "0" << false << false << 7 << "UUUUUUU" << "A3 on, A4 on, A5 on, A6 on, A7 on, A8 on, A9 on";
    QTest::newRow("address 3F8 shows every knob OFF")
        << "3F8" << false << false << 7 << "DDDDDDD" << "A3 off, A4 off, A5 off, A6 off, A7 off, A8 off, A9 off";
    // 2A0 has bits 5, 7 and 9 set, which are the third, fifth and seventh of the switches A3 to
    // A9.
    QTest::newRow("address 2A0 shows A5, A7 and A9 OFF")
        << "2A0" << false << false << 7 << "UUDUDUD" << "A3 on, A4 on, A5 off, A6 on, A7 off, A8 on, A9 off";
    QTest::newRow("OnIsOne reverses every knob")
        << "200" << true << false << 7 << "DDDDDDU" << "A3 off, A4 off, A5 off, A6 off, A7 off, A8 off, A9 on";
    QTest::newRow("LeftToRight puts bit 9 on the leftmost switch")
        << "200" << false << true << 7 << "DUUUUUU" << "A3 off, A4 on, A5 on, A6 on, A7 on, A8 on, A9 on";
    QTest::newRow("eight switches reach down to A2")
        << "104" << false << false << 8 << "DUUUUUDU" << "A2 off, A3 on, A4 on, A5 on, A6 on, A7 on, A8 off, A9 on";
}

void TestBaseAddress::knobPositions()
{
    QFETCH(QString, text);
    QFETCH(bool, onIsOne);
    QFETCH(bool, leftToRight);
    QFETCH(int, switches);
    QFETCH(QString, expected);
    QFETCH(QString, words);
    // The count must come before the address, because the mask applies when the text is written:
    // with seven switches, 104 would lose bit 2 and be stored as 100.
    address->setNumSwitches(switches);
    address->setOnIsOne(onIsOne);
    address->setLeftToRight(leftToRight);
    address->setBaseAddressStr(text);
    QCOMPARE(knobs(shot(address), switches == 8 ? eightSlots : sevenSlots), expected);
    QCOMPARE(address->PositionsText(), words);
    // A screen reader hears the positions as the switch's description; the pointer shows them.
    QCOMPARE(address->accessibleDescription(), words);
    QCOMPARE(address->toolTip(), words);
}

// Stored as 61 x 102 facing right: the switch stands upright, A3 at the top, A9 at the
// bottom, the ON side to the right and the labels to the left.
void TestBaseAddress::cardPageSwitchFacesRight()
{
    address->setOrientation(otRight);
    address->resize(61, 102);
    address->setBaseAddressStr(QStringLiteral("200"));
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    settle();
    QCOMPARE(address->size(), QSize(61, 102));

    const QImage shown = shot(address);
    QCOMPARE(shown.size(), QSize(61, 102));
    // Turning clockwise takes a point (x, y) of the up face to (60 - y, x). Column 44 is therefore
    // row 16 of the up face, inside an ON knob, and column 30 is its row 30; these screen rows are
    // A3's inner columns 4 to 13.
    for (int row = 4; row < 14; ++row) {
        QCOMPARE(shown.pixel(44, row), white); // A3's knob, ON
        QCOMPARE(shown.pixel(30, row), grey);
    }
    // A9's slot starts at column 87 of the up face, so its interior lies in screen rows 88 to 97.
    for (int row = 88; row < 98; ++row) {
        QCOMPARE(shown.pixel(44, row), grey); // A9's knob, OFF
        QCOMPARE(shown.pixel(30, row), white);
    }
    QCOMPARE(shown.pixel(5, 16), green);   // the label strip, between two labels
    QCOMPARE(shown.pixel(55, 50), black);  // the body
    QCOMPARE(shown.pixel(30, 100), black); // below the last slot
}

void TestBaseAddress::eachOrientationIsTheUpFaceTurned_data()
{
    QTest::addColumn<TOrientationType>("orientation");
    QTest::newRow("facing down: turned by half a turn") << otDown;
    QTest::newRow("facing left: turned anticlockwise") << otLeft;
    QTest::newRow("facing right: turned clockwise") << otRight;
}

void TestBaseAddress::eachOrientationIsTheUpFaceTurned()
{
    QFETCH(TOrientationType, orientation);
    // 2A0 gives UUDUDUD, which reads differently from either end, so a mirrored face or a turn the
    // wrong way cannot match.
    address->setBaseAddressStr(QStringLiteral("2A0"));
    const QImage up = shot(address);

    auto *turned = new TBaseAddress(host.get());
    turned->setOrientation(orientation);
    turned->setBaseAddressStr(QStringLiteral("2A0"));
    // A quarter turn swaps width and height, and the images are equal only at the same size;
    // facing down keeps 102 by 61.
    if (isVertical(orientation))
        turned->resize(61, 102);
    QCOMPARE(shot(turned), FaceTest::turned(up, orientation));
}

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestBaseAddress)
#include "tst_baseaddress.moc"

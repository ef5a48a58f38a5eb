/*
 * Checks the four functions behind a hexadecimal address field, from the single key to the
 * finished text. Tables of rows pin what a key inserts, how free text becomes a multiple of 8 from
 * 100 to 3F0, when a label must name the switch's address, and when typed text counts as valid. Qt
 * Test runs each slot once per row of the `_data` slot that shares its name, so both names must
 * change together, as must a column's name and type and its QFETCH.
 */
#include "BaseAddressEntry.h"

#include <QTest>

using namespace BaseAddressEntry;

class TestBaseAddressEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyFilter_data();
    void keyFilter();
    void normalisation_data();
    void normalisation();
    void feedback_data();
    void feedback();
    void validAddress_data();
    void validAddress();
};

// A null QChar stands for "insert nothing", so dropped keys and Enter expect the same result.
void TestBaseAddressEntry::keyFilter_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("inserted");

    QTest::newRow("a decimal digit passes") << QChar(u'7') << QChar(u'7');
    QTest::newRow("a capital hex letter passes") << QChar(u'F') << QChar(u'F');
    QTest::newRow("a small hex letter becomes a capital") << QChar(u'c') << QChar(u'C');
    // Backspace arrives as a control character; dropping it with the others would leave the user
    // unable to delete.
    QTest::newRow("Backspace passes") << QChar(8) << QChar(8);
    QTest::newRow("a letter past F is dropped") << QChar(u'g') << QChar();
    QTest::newRow("a blank is dropped") << QChar(u' ') << QChar();
    QTest::newRow("an x as in 0x is dropped") << QChar(u'x') << QChar();
    QTest::newRow("Enter inserts nothing") << QChar(13) << QChar();
    QTest::newRow("Escape, another control character, is dropped") << QChar(27) << QChar();
    // U+FF11 has the Unicode digit value 1, so a test by QChar::isDigit would let it in.
    QTest::newRow("a full-width digit is no hex digit") << QChar(0xFF11) << QChar();
}

void TestBaseAddressEntry::keyFilter()
{
    QFETCH(QChar, typed);
    QFETCH(QChar, inserted);
    QCOMPARE(filteredKey(typed), inserted);
}

void TestBaseAddressEntry::normalisation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");

    QTest::newRow("a valid address stays") << "200" << "200";
    QTest::newRow("the lowest address stays") << "100" << "100";
    QTest::newRow("the highest address stays") << "3F0" << "3F0";
    QTest::newRow("201 rounds down to 200") << "201" << "200";
    QTest::newRow("1FF rounds up to 200") << "1FF" << "200";
    // Ties go to the even multiple of 8: 104 is 32.5 eights and becomes 32 (100), while 10C is
    // 33.5 and becomes 34 (110).
    QTest::newRow("104, halfway, goes to the multiple of 16 below") << "104" << "100";
    QTest::newRow("10C, halfway, goes to the multiple of 16 above") << "10C" << "110";
    QTest::newRow("3F4 rounds to 3F0") << "3F4" << "3F0";
    // Clamping has to follow rounding, since 3FC is 127.5 eights and rounds up out of the range.
    QTest::newRow("3FC rounds to 400 and is clamped to 3F0") << "3FC" << "3F0";
    QTest::newRow("400 is clamped to 3F0") << "400" << "3F0";
    QTest::newRow("1 is clamped to 100") << "1" << "100";
    QTest::newRow("an empty text reads as 0") << "" << "100";
    QTest::newRow("a text without digits reads as 0") << "xyz" << "100";
    QTest::newRow("small letters are digits") << "2a8" << "2A8";
    QTest::newRow("non-digits are passed over") << "0x2-C 8" << "2C8";
    QTest::newRow("leading zeros are not significant") << "000000000000208" << "208";
    // Eight digits fill a signed 32-bit number, so FFFFFFFF reads as -1 and is clamped from below.
    QTest::newRow("eight significant digits reading negative give 100") << "FFFFFFFF" << "100";
    QTest::newRow("the most negative value gives 100") << "80000000" << "100";
    QTest::newRow("the largest positive value gives 3F0") << "7FFFFFFF" << "3F0";
    QTest::newRow("digits past the eighth significant one are dropped") << "123456789" << "3F0";
    // The kept digits F0000000 are negative; a wider type holding all nine would be positive and
    // give 3F0.
    QTest::newRow("a ninth digit cannot make a negative value positive") << "F00000001" << "100";
    // The tie rounds up to 80000000, one more than a signed 32-bit number holds; wrapped to
    // negative, it would give 100.
    QTest::newRow("a tie at the top of 32 bits rounds past them without wrapping") << "7FFFFFFC" << "3F0";
}

void TestBaseAddressEntry::normalisation()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    QCOMPARE(normalised(text), address);
}

// An empty label means no difference. The texts are compared, not their values, which is why 0200
// differs from 200.
void TestBaseAddressEntry::feedback_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("label");

    QTest::newRow("the same address says nothing") << "200" << "200" << "";
    QTest::newRow("small letters do not count as a difference") << "2a8" << "2A8" << "";
    QTest::newRow("surrounding blanks and control characters do not count") << " \t2A8\x01 " << "2A8" << "";
    QTest::newRow("an address the switch cannot show names the switch's") << "201" << "200" << "200";
    QTest::newRow("a leading zero counts as a difference") << "0200" << "200" << "200";
    QTest::newRow("an empty text names the switch's address") << "" << "200" << "200";
    QTest::newRow("a blank inside the text counts") << "2 00" << "200" << "200";
}

void TestBaseAddressEntry::feedback()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, label);
    // The namespace is needed here: inside the class, plain `feedback` finds this slot instead.
    QCOMPARE(BaseAddressEntry::feedback(typed, shown), label);
}

void TestBaseAddressEntry::validAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("valid");

    QTest::newRow("an address the switch shows as typed") << "300" << "300" << true;
    QTest::newRow("small letters and blanks as the feedback label ignores them") << " 2f8 " << "2F8" << true;
    QTest::newRow("the lowest address") << "100" << "100" << true;
    QTest::newRow("the highest address") << "3F0" << "3F0" << true;
    // Typed and shown agree here, so the range check alone rejects the row.
    QTest::newRow("the switch's top setting, past the card's range") << "3F8" << "3F8" << false;
    QTest::newRow("below the card's range") << "F8" << "F8" << false;
    // The shown text is 2FF with its low three bits cleared, not the 300 that `normalised` would
    // round to.
    QTest::newRow("no multiple of 8: the switch shows another") << "2FF" << "2F8" << false;
    QTest::newRow("a digit on the way") << "3" << "0" << false;
    QTest::newRow("a leading zero") << "0300" << "300" << false;
    QTest::newRow("no text") << "" << "300" << false;
}

void TestBaseAddressEntry::validAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, valid);
    QCOMPARE(BaseAddressEntry::namesValidAddress(typed, shown), valid);
}

// No application object is created; the functions under test take and return plain values.
QTEST_APPLESS_MAIN(TestBaseAddressEntry)
#include "tst_baseaddressentry.moc"

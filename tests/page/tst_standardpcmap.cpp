#include "BeforeInstall.h"
#include "StandardPcMap.h"

#include <QTest>

using namespace StandardPcMap;

namespace {

// The map as a PC technician knows it, written out apart from the program's table: the range and
// a word its note must name.
struct Expected
{
    int first;
    int last;
    const char *word;
};

const Expected ExpectedRanges[] = {
    {0x170, 0x177, "secondary hard disk"},
    {0x1F0, 0x1F7, "primary hard disk"},
    {0x200, 0x207, "game"},
    {0x220, 0x22F, "sound cards"},
    {0x278, 0x27F, "LPT2"},
    {0x2E8, 0x2EF, "COM4"},
    {0x2F8, 0x2FF, "COM2"},
    {0x300, 0x31F, "network cards"},
    {0x330, 0x331, "MIDI"},
    {0x378, 0x37F, "LPT1"},
    {0x3B0, 0x3DF, "video"},
    {0x3BC, 0x3BF, "monochrome"},
    {0x3E8, 0x3EF, "COM3"},
    {0x3F0, 0x3F7, "floppy"},
    {0x3F8, 0x3FF, "COM1"},
};

// Whether one of `notes` is the note on the range from `first` to `last` and names `word`.
bool names(const QStringList &notes, int first, int last, const char *word)
{
    for (const QString &note : notes) {
        if (note.startsWith(rangeText(first, last) + QStringLiteral(": ")) && note.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

} // namespace

class TestStandardPcMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRangeOfThePcMapIsInTheTable();
    void rangeEdges_data();
    void rangeEdges();
    void addresses_data();
    void addresses();
    void addressWording_data();
    void addressWording();
    void irqs_data();
    void irqs();
    void irqWording_data();
    void irqWording();
    void irqLineOfAChoice_data();
    void irqLineOfAChoice();
    void sheetListHasEveryNoteOnce();
};

void TestStandardPcMap::everyRangeOfThePcMapIsInTheTable()
{
    QCOMPARE(ranges().size(), std::size(ExpectedRanges));
    for (const Expected &expected : ExpectedRanges) {
        const auto row = std::find_if(ranges().begin(), ranges().end(), [&](const Range &range) {
            return range.first == expected.first && range.last == expected.last;
        });
        QVERIFY2(row != ranges().end(), qPrintable(rangeText(expected.first, expected.last)));
        QVERIFY2(note(*row).contains(QLatin1String(expected.word)), qPrintable(note(*row)));
    }
}

// The card's block is the base and the seven addresses above it: a range is hit from the base
// seven below its first address up to its last address.
void TestStandardPcMap::rangeEdges_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("hit");

    for (const Expected &range : ExpectedRanges) {
        const QByteArray name = rangeText(range.first, range.last).toUtf8();
        QTest::addRow("%s at its first address", name.constData()) << range.first << range.first << range.last << true;
        QTest::addRow("%s at its last address", name.constData()) << range.last << range.first << range.last << true;
        QTest::addRow("%s from a block ending at its first address", name.constData())
            << range.first - 7 << range.first << range.last << true;
        QTest::addRow("%s not from the block ending one before it", name.constData())
            << range.first - 8 << range.first << range.last << false;
        QTest::addRow("%s not from one past its last address", name.constData())
            << range.last + 1 << range.first << range.last << false;
    }
}

void TestStandardPcMap::rangeEdges()
{
    QFETCH(int, base);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, hit);

    const char *word = std::find_if(std::begin(ExpectedRanges), std::end(ExpectedRanges), [&](const Expected &e) {
                           return e.first == first && e.last == last;
                       })->word;
    QCOMPARE(names(addressNotes(base), first, last, word), hit);
}

// Addresses the card can really be set to, multiples of 8, with every note they get.
void TestStandardPcMap::addresses_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<QStringList>("starts");

    QTest::newRow("the shipped 200 is the game port's") << 0x200 << QStringList{QStringLiteral("200–207: ")};
    QTest::newRow("3F8 is COM1's alone") << 0x3F8 << QStringList{QStringLiteral("3F8–3FF: ")};
    QTest::newRow("2F8 is COM2's alone") << 0x2F8 << QStringList{QStringLiteral("2F8–2FF: ")};
    QTest::newRow("3F0 is the floppy controller's, not COM1's") << 0x3F0 << QStringList{QStringLiteral("3F0–3F7: ")};
    QTest::newRow("3B8 is video's and the monochrome printer port's")
        << 0x3B8 << QStringList{QStringLiteral("3B0–3DF: "), QStringLiteral("3BC–3BF: ")};
    QTest::newRow("318 is the end of the network cards' range") << 0x318 << QStringList{QStringLiteral("300–31F: ")};
    QTest::newRow("280 is free") << 0x280 << QStringList{};
    QTest::newRow("100, the lowest address, is free") << 0x100 << QStringList{};
    QTest::newRow("3E0, just past video, is free") << 0x3E0 << QStringList{};
}

void TestStandardPcMap::addresses()
{
    QFETCH(int, base);
    QFETCH(QStringList, starts);

    const QStringList notes = addressNotes(base);
    QCOMPARE(notes.size(), starts.size());
    for (int i = 0; i < notes.size(); ++i)
        QVERIFY2(notes.at(i).startsWith(starts.at(i)), qPrintable(notes.at(i)));
}

// Each kind of holder once, in full.
void TestStandardPcMap::addressWording_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("wording");

    QTest::newRow("a port the BIOS can switch off")
        << 0x2F8
        << QStringLiteral("2F8–2FF: most PCs have their second serial port (COM2) here. Choose another address unless "
                          "COM2 is switched off in the BIOS.");
    QTest::newRow("a port some PCs have")
        << 0x3E8
        << QStringLiteral("3E8–3EF: a PC with a third serial port (COM3) has it here. Choose another address unless "
                          "this PC has no COM3.");
    QTest::newRow("an add-in card") << 0x300
                                    << QStringLiteral("300–31F: network cards often use this range. Choose another "
                                                      "address if this PC has a network card.");
    QTest::newRow("what every PC has")
        << 0x3C0 << QStringLiteral("3B0–3DF: every PC's video adapter answers here. Choose another address.");
}

void TestStandardPcMap::addressWording()
{
    QFETCH(int, base);
    QFETCH(QString, wording);

    QCOMPARE(addressNotes(base), QStringList{wording});
}

void TestStandardPcMap::irqs_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("words");

    const QString sixteenBit = QStringLiteral("16-bit part of its slot");
    QTest::newRow("IRQ 2 arrives as IRQ 9") << 2 << QStringList{QStringLiteral("IRQ 9")};
    QTest::newRow("IRQ 3 is COM2's") << 3 << QStringList{QStringLiteral("COM2")};
    QTest::newRow("IRQ 4 is COM1's") << 4 << QStringList{QStringLiteral("COM1")};
    QTest::newRow("IRQ 5 is sound cards' and LPT2's") << 5 << QStringList{QStringLiteral("sound cards")};
    QTest::newRow("IRQ 6 is the floppy controller's") << 6 << QStringList{QStringLiteral("floppy")};
    QTest::newRow("IRQ 7 is LPT1's") << 7 << QStringList{QStringLiteral("LPT1")};
    QTest::newRow("IRQ 10 needs the 16-bit part alone") << 10 << QStringList{sixteenBit};
    QTest::newRow("IRQ 11 needs the 16-bit part alone") << 11 << QStringList{sixteenBit};
    QTest::newRow("IRQ 12 is the PS/2 mouse's, and 16-bit") << 12 << QStringList{QStringLiteral("PS/2"), sixteenBit};
    QTest::newRow("IRQ 14 is the primary disk's, and 16-bit")
        << 14 << QStringList{QStringLiteral("primary"), sixteenBit};
    QTest::newRow("IRQ 15 is the secondary disk's, and 16-bit")
        << 15 << QStringList{QStringLiteral("secondary"), sixteenBit};
    QTest::newRow("None has no note") << 0 << QStringList{};
}

void TestStandardPcMap::irqs()
{
    QFETCH(int, line);
    QFETCH(QStringList, words);

    const QStringList notes = irqNotes(line);
    QCOMPARE(notes.size(), words.size());
    for (int i = 0; i < notes.size(); ++i)
        QVERIFY2(notes.at(i).contains(words.at(i)), qPrintable(notes.at(i)));
}

void TestStandardPcMap::irqWording_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("wording");

    QTest::newRow("a device the BIOS can switch off")
        << 7
        << QStringLiteral("IRQ 7: most PCs give it to their printer port (LPT1). Choose another IRQ unless LPT1 is "
                          "switched off in the BIOS.");
    QTest::newRow("an add-in card")
        << 5
        << QStringLiteral("IRQ 5: sound cards and second printer ports (LPT2) often use it. Choose another IRQ if "
                          "this PC has a sound card or LPT2.");
    QTest::newRow("the cascade")
        << 2
        << QStringLiteral("IRQ 2: an AT-class PC passes it on as IRQ 9, which it often gives to ACPI or another "
                          "device. Choose another IRQ unless IRQ 9 is free on this PC.");
    QTest::newRow("the 16-bit part of the slot")
        << 11
        << QStringLiteral("IRQ 11 reaches the card only through the 16-bit part of its slot. Put the card in a "
                          "16-bit slot (the one with a second, short connector), not an 8-bit one.");
}

void TestStandardPcMap::irqWording()
{
    QFETCH(int, line);
    QFETCH(QString, wording);

    QCOMPARE(irqNotes(line), QStringList{wording});
}

void TestStandardPcMap::irqLineOfAChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("line");

    QTest::newRow("IRQ2") << QStringLiteral("IRQ2") << 2;
    QTest::newRow("IRQ15") << QStringLiteral("IRQ15") << 15;
    QTest::newRow("None") << QStringLiteral("None") << 0;
    QTest::newRow("no text") << QString() << 0;
    QTest::newRow("a longer number is no line") << QStringLiteral("IRQ150") << 0;
}

void TestStandardPcMap::irqLineOfAChoice()
{
    QFETCH(QString, choice);
    QFETCH(int, line);

    QCOMPARE(irqLineOf(choice), line);
}

void TestStandardPcMap::sheetListHasEveryNoteOnce()
{
    // The address's note first, then each port's.
    QCOMPARE(BeforeInstall::notes(0x2F8, {7, 12}, {}), addressNotes(0x2F8) + irqNotes(7) + irqNotes(12));
    QCOMPARE(BeforeInstall::notes(0x280, {0, 0}, {}), QStringList{});
}

QTEST_APPLESS_MAIN(TestStandardPcMap)
#include "tst_standardpcmap.moc"

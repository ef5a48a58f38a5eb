/*
 * Checks the card's jumper rules with Qt Test, partly by tables and partly by exhaustive
 * enumeration. The table tests write an IRQ row as a short string, turn it into an IrqRow, pass it
 * to a rule function and compare the returned row as text again, together with the combo index
 * reported for each port. The last test builds its starting rows directly and checks properties of
 * the outcome instead of fixed expectations. No state is shared between tests; what each one needs
 * comes from its data row or its own loops.
 */
#include "CardRules.h"

#include <QTest>

using namespace CardRules;

// Lets QTest store a Shunt in a data column and QFETCH read it back. The macro has to stand at
// global scope, hence the qualified name.
Q_DECLARE_METATYPE(CardRules::Shunt)

namespace {

// A row written as eleven characters for the levels 1 to 11: '.' open, 'A' port A's pin
// pair (right), 'B' port B's (left).
IrqRow rowOf(const char *levels)
{
    // Value-initialised so that element 0, which the loop never writes, has a defined state.
    IrqRow row{};
    for (int level = 1; level <= IrqLevelCount; ++level) {
        // Level 1 is character 0. The length is not checked, so the string must hold at least
        // IrqLevelCount characters; anything but 'A' or 'B' reads as open.
        const char c = levels[level - 1];
        row[level] = c == 'A' ? Shunt::Right : c == 'B' ? Shunt::Left : Shunt::Open;
    }
    return row;
}

// Inverse of rowOf for the numbered levels, so a failed comparison prints a readable row. Element
// 0 is left out and has to be checked separately.
QByteArray textOf(const IrqRow &row)
{
    QByteArray text;
    for (int level = 1; level <= IrqLevelCount; ++level)
        text += row[level] == Shunt::Right ? 'A' : row[level] == Shunt::Left ? 'B' : '.';
    return text;
}

// Expected combo index, or that the combo box is left as it is.
constexpr int Keeps = -100;

// Flattens an optional index to a plain int, so that one table column can express both a new index
// and an untouched combo box. This works because Keeps lies outside the indexes the tables expect.
int orKeeps(const std::optional<int> &index)
{
    return index.value_or(Keeps);
}

// One click on a jumper: open, left (port B), right (port A), open again. A port B jumper
// therefore reaches port A before it opens.
Shunt nextShunt(Shunt shunt)
{
    return shunt == Shunt::Open ? Shunt::Left : shunt == Shunt::Left ? Shunt::Right : Shunt::Open;
}

} // namespace

// QTest runs each test slot once per row of the slot with the same name plus _data. Q_OBJECT in a
// .cpp file is why the moc output is included at the end.
class TestCardRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void protocolColumn_data();
    void protocolColumn();
    void twoPinOptions_data();
    void twoPinOptions();
    void irqJumperChanged_data();
    void irqJumperChanged();
    void irqPortChosen_data();
    void irqPortChosen();
    void portsNeverShareALevel();
};

void TestCardRules::protocolColumn_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Shunt>("shunt");
    QTest::addColumn<int>("indexBack");

    QTest::newRow("RS-422/485 puts the right pin pairs on") << 0 << Shunt::Right << 0;
    QTest::newRow("RS-232 puts the left pin pairs on") << 1 << Shunt::Left << 1;
    QTest::newRow("install jumpers leaves the column open") << 2 << Shunt::Open << 2;
    // The one row that does not round-trip: NoSelection gives an open column, and an open column
    // maps back to item 2.
    QTest::newRow("typed text naming no item leaves it open") << NoSelection << Shunt::Open << 2;
}

void TestCardRules::protocolColumn()
{
    QFETCH(int, index);
    QFETCH(Shunt, shunt);
    QFETCH(int, indexBack);
    QCOMPARE(protocolShuntFor(index), shunt);
    QCOMPARE(protocolIndexFor(shunt), indexBack);
}

void TestCardRules::twoPinOptions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("closed");

    QTest::newRow("the first choice closes the jumper") << 0 << true;
    QTest::newRow("the second choice opens it") << 1 << false;
    QTest::newRow("no selection reads as the second choice") << NoSelection << false;
}

void TestCardRules::twoPinOptions()
{
    QFETCH(int, index);
    QFETCH(bool, closed);
    QCOMPARE(closedFor(index), closed);
    QCOMPARE(onOffIndexFor(closed), closed ? 0 : 1);
    const RtsJumpers rts = rtsJumpersFor(index);
    QCOMPARE(rts.autoClosed, closed);
    // The two RTS jumpers are complementary: exactly one is closed for any index, including no
    // selection.
    QCOMPARE(rts.rtsClosed, !closed);
}

void TestCardRules::irqJumperChanged_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("portA");
    QTest::addColumn<int>("portB");

    // `row` already holds the clicked jumper's new state.
    QTest::newRow("port B's jumper stepping on hands its level to port A")
        << QByteArray(".A..A......") << 5 << QByteArray("....A......") << 5 << IrqNone;
    QTest::newRow("port A's jumper stepping off leaves port A without a level")
        << QByteArray("....B......") << 2 << QByteArray("....B......") << IrqNone << Keeps;
    QTest::newRow("an open jumper stepping on takes port B's level from its old jumper")
        << QByteArray(".A..B.B....") << 7 << QByteArray(".A....B....") << Keeps << 7;
    // Port A is expected to be set to IrqNone explicitly, not left as it is, although the click
    // gave the jumper to port B.
    QTest::newRow("the first jumper taken gives port B a level and port A none")
        << QByteArray("..........B") << 11 << QByteArray("..........B") << IrqNone << 11;
    QTest::newRow("port A's own jumper again changes nothing but the combo")
        << QByteArray("A.B........") << 1 << QByteArray("A.B........") << 1 << Keeps;
    QTest::newRow("a level outside the row changes nothing")
        << QByteArray("A.B........") << 12 << QByteArray("A.B........") << Keeps << Keeps;
}

void TestCardRules::irqJumperChanged()
{
    QFETCH(QByteArray, row);
    QFETCH(int, level);
    QFETCH(QByteArray, after);
    QFETCH(int, portA);
    QFETCH(int, portB);

    // Qualified because the unqualified name would find this test slot before the function in the
    // namespace.
    const IrqOutcome outcome = CardRules::irqJumperChanged(rowOf(row.constData()), level);
    QCOMPARE(textOf(outcome.row), after);
    QCOMPARE(orKeeps(outcome.portA), portA);
    QCOMPARE(orKeeps(outcome.portB), portB);
}

void TestCardRules::irqPortChosen_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<bool>("portIsA");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("portA");
    QTest::addColumn<int>("portB");

    QTest::newRow("port A choosing port B's level takes it, port B falls back to None")
        << QByteArray(".A..B......") << true << 5 << QByteArray("....A......") << 5 << IrqNone;
    QTest::newRow("port B choosing port A's level takes it, port A falls back to None")
        << QByteArray(".A..B......") << false << 2 << QByteArray(".B.........") << IrqNone << 2;
    QTest::newRow("port A choosing a free level moves its jumper there")
        << QByteArray(".A..B......") << true << 11 << QByteArray("....B.....A") << 11 << Keeps;
    // Port A's combo is Keeps, since it already shows the None just chosen; only the jumper at
    // level 2 has to open.
    QTest::newRow("None opens the port's jumper and leaves the other port alone")
        << QByteArray(".A..B......") << true << IrqNone << QByteArray("....B......") << Keeps << Keeps;
    QTest::newRow("None for a port without a jumper changes nothing")
        << QByteArray(".A.........") << false << IrqNone << QByteArray(".A.........") << Keeps << Keeps;
    // Unlike None, an index outside the list must not open the port's present jumper.
    QTest::newRow("no selection addresses no jumper")
        << QByteArray(".A..B......") << true << NoSelection << QByteArray(".A..B......") << Keeps << Keeps;
    QTest::newRow("an index past the last level addresses no jumper")
        << QByteArray(".A..B......") << false << 12 << QByteArray(".A..B......") << Keeps << Keeps;
}

void TestCardRules::irqPortChosen()
{
    QFETCH(QByteArray, row);
    QFETCH(bool, portIsA);
    QFETCH(int, index);
    QFETCH(QByteArray, after);
    QFETCH(int, portA);
    QFETCH(int, portB);

    const IrqOutcome outcome = CardRules::irqPortChosen(rowOf(row.constData()), portIsA ? Port::A : Port::B, index);
    QCOMPARE(textOf(outcome.row), after);
    QCOMPARE(orKeeps(outcome.portA), portA);
    QCOMPARE(orKeeps(outcome.portB), portB);
}

// From every row in which the ports hold different levels, every click on every jumper and
// every choice in either combo box ends in a row where they still do, and the combo boxes
// (as updated by the outcome) name exactly the two ports' jumpers.
void TestCardRules::portsNeverShareALevel()
{
    // chosenA and chosenB are what the combo boxes show before the outcome is applied; an empty
    // optional leaves that value standing. QVERIFY2 returns only from this lambda, so callers must
    // test for failure themselves.
    const auto check = [](const IrqRow &start, const IrqOutcome &outcome, int chosenA, int chosenB) {
        int rights = 0;
        int lefts = 0;
        for (int level = 1; level <= IrqLevelCount; ++level) {
            rights += outcome.row[level] == Shunt::Right;
            lefts += outcome.row[level] == Shunt::Left;
        }
        const QByteArray where = textOf(start) + " -> " + textOf(outcome.row);
        QVERIFY2(rights <= 1 && lefts <= 1, where.constData());
        // Element 0 belongs to no level and must stay open; textOf would not reveal a change here.
        QVERIFY2(outcome.row[0] == Shunt::Open, where.constData());
        QVERIFY2(outcome.portA.value_or(chosenA) == irqIndexOf(outcome.row, Port::A), where.constData());
        QVERIFY2(outcome.portB.value_or(chosenB) == irqIndexOf(outcome.row, Port::B), where.constData());
    };

    for (int a = 0; a <= IrqLevelCount; ++a) {
        for (int b = 0; b <= IrqLevelCount; ++b) {
            // Two ports on one level is no valid start, but both on None is. Of 12 x 12 pairs, 11
            // are skipped, leaving 133.
            if (a == b && a != IrqNone)
                continue;
            IrqRow start{};
            if (a != IrqNone)
                start[a] = Shunt::Right;
            if (b != IrqNone)
                start[b] = Shunt::Left;

            for (int level = 1; level <= IrqLevelCount; ++level) {
                IrqRow clicked = start;
                // irqJumperChanged expects the clicked jumper to be in its new state already, so
                // the step is made on a copy and start stays intact for the next level.
                clicked[level] = nextShunt(clicked[level]);
                check(start, CardRules::irqJumperChanged(clicked, level), a, b);
                if (QTest::currentTestFailed())
                    return;
            }
            // Runs one past each end of the list, so both kinds of invalid index are covered.
            for (int index = NoSelection; index <= IrqLevelCount + 1; ++index) {
                // The combo box shows the user's choice before its handler runs.
                const bool inList = index >= IrqNone && index <= IrqLevelCount;
                // With A on 2 and B on 5, choosing 5 for A means A's combo already shows 5, while
                // B's still shows 5 until the outcome resets it. An index outside the list leaves
                // a showing.
                check(start, CardRules::irqPortChosen(start, Port::A, index), inList ? index : a, b);
                check(start, CardRules::irqPortChosen(start, Port::B, index), a, inList ? index : b);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
}

// Supplies a main that creates no application object, so the rules have to work without one.
QTEST_APPLESS_MAIN(TestCardRules)
#include "tst_cardrules.moc"

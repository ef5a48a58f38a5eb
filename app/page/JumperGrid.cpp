#include "JumperGrid.h"

#include "ThreeJumper.h"

#include <array>

namespace JumperGrid {

namespace {

// Shared by newJumper, which writes it, and tagOf, which reads it. A jumper without this property
// would read as tag 0, the same as a real index.
constexpr char TagProperty[] = "Tag";

// The interrupt line behind each IRQ jumper, in the order of the combo boxes' items.
constexpr std::array<int, CardRules::IrqLevelCount + 1> IrqLines{0, 2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15};

// Translated by name, so the two enumerations need not list their states in the same order.
Orientation::TJumperState stateOf(CardRules::Shunt shunt)
{
    switch (shunt) {
    case CardRules::Shunt::Left:
        return Orientation::jsLeft;
    case CardRules::Shunt::Right:
        return Orientation::jsRight;
    case CardRules::Shunt::Open:
        break;
    }
    return Orientation::jsOpen;
}

TThreeJumper *newJumper(QWidget *panel, int tag)
{
    auto *jumper = new TThreeJumper(panel);
    jumper->setProperty(TagProperty, tag);
    return jumper;
}

} // namespace

ProtocolJumpers buildProtocolColumn(QWidget *panel)
{
    ProtocolJumpers jumpers{};
    for (int index = 0; index < CardRules::ProtocolJumperCount; ++index) {
        TThreeJumper *jumper = newJumper(panel, index);
        jumper->setCaption(QStringLiteral("Protocol jumper %1").arg(index + 1));
        jumper->setLeftText(QStringLiteral("RS-232"));
        jumper->setRightText(QStringLiteral("RS-422/485"));
        jumper->setOpenText(QStringLiteral("not installed"));
        // A pitch of 18 pixels puts the tops at 20, 38, 56, 74 and 92.
        jumper->move(180, 20 + 18 * index);
        jumper->setJumperState(Orientation::jsRight);
        jumper->show();
        jumpers[index] = jumper;
    }
    return jumpers;
}

IrqJumpers buildIrqRow(QWidget *panel)
{
    IrqJumpers jumpers{};
    for (int level = 1; level <= CardRules::IrqLevelCount; ++level) {
        TThreeJumper *jumper = newJumper(panel, level);
        // Port B owns the upper pin pair of a jumper facing right, port A the lower one.
        jumper->setCaption(QStringLiteral("IRQ %1").arg(irqLine(level)));
        jumper->setLeftText(QStringLiteral("port B"));
        jumper->setRightText(QStringLiteral("port A"));
        jumper->setOpenText(QStringLiteral("unused"));
        // Facing right before the size is given: the first paint keeps the size it finds.
        jumper->setOrientation(Orientation::otRight);
        // Levels 2 to 7 run rightwards from the middle, 10 to 15 leftwards from it.
        const int left = level <= 6 ? 106 + 17 * level : 206 - 17 * level;
        jumper->setGeometry(left, 60, 18, 43);
        jumper->setJumperState(Orientation::jsOpen);
        jumper->show();
        jumpers[level] = jumper;
    }
    return jumpers;
}

int irqLine(int level)
{
    return IrqLines.at(size_t(level));
}

int tagOf(const QObject *jumper)
{
    // -1 is no index the builders give, so a null jumper cannot be taken for the first one.
    return jumper ? jumper->property(TagProperty).toInt() : -1;
}

void setColumn(const ProtocolJumpers &jumpers, CardRules::Shunt shunt)
{
    for (TThreeJumper *jumper : jumpers) {
        if (jumper)
            jumper->setJumperState(stateOf(shunt));
    }
}

CardRules::Shunt shuntOf(const TThreeJumper *jumper)
{
    if (!jumper)
        return CardRules::Shunt::Open;
    switch (jumper->JumperState()) {
    case Orientation::jsLeft:
        return CardRules::Shunt::Left;
    case Orientation::jsRight:
        return CardRules::Shunt::Right;
    case Orientation::jsOpen:
        break;
    }
    return CardRules::Shunt::Open;
}

CardRules::IrqRow shuntsOf(const IrqJumpers &jumpers)
{
    // Zero is Shunt::Open, so element 0 stays open as the rules expect.
    CardRules::IrqRow shunts{};
    for (int level = 1; level <= CardRules::IrqLevelCount; ++level)
        shunts[level] = shuntOf(jumpers[level]);
    return shunts;
}

void setShunts(const IrqJumpers &jumpers, const CardRules::IrqRow &shunts)
{
    for (int level = 1; level <= CardRules::IrqLevelCount; ++level) {
        if (jumpers[level])
            jumpers[level]->setJumperState(stateOf(shunts[level]));
    }
}

} // namespace JumperGrid

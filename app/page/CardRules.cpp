/*
 * Each function takes indexes or a copy of the row and returns its answer, so nothing is
 * remembered between calls. Both IRQ entry points meet in irqJumperChanged: a level chosen in a
 * combo box is first written into the row and then settled like a jumper the user moved. That
 * settling expects the row to hold the new state already.
 */
#include "CardRules.h"

namespace CardRules {

Shunt protocolShuntFor(int comIndex)
{
    switch (comIndex) {
    case 0:
        return Shunt::Right;
    case 1:
        return Shunt::Left;
    default:
        return Shunt::Open;
    }
}

int protocolIndexFor(Shunt shunt)
{
    switch (shunt) {
    case Shunt::Right:
        return 0;
    case Shunt::Left:
        return 1;
    case Shunt::Open:
        break;
    }
    return 2;
}

bool closedFor(int onOffIndex)
{
    return onOffIndex == 0;
}

int onOffIndexFor(bool closed)
{
    return closed ? 0 : 1;
}

RtsJumpers rtsJumpersFor(int autoIndex)
{
    const bool hardware = closedFor(autoIndex);
    return {hardware, !hardware};
}

Shunt shuntOf(Port port)
{
    return port == Port::A ? Shunt::Right : Shunt::Left;
}

bool isIrqLevel(int index)
{
    return index >= 1 && index <= IrqLevelCount;
}

int irqIndexOf(const IrqRow &row, Port port)
{
    for (int level = 1; level <= IrqLevelCount; ++level) {
        if (row[level] == shuntOf(port))
            return level;
    }
    return IrqNone;
}

namespace {

// With IrqNone as `keep` no level is spared, because the loop starts at 1.
void openOthers(IrqRow &row, Shunt shunt, int keep)
{
    for (int level = 1; level <= IrqLevelCount; ++level) {
        if (level != keep && row[level] == shunt)
            row[level] = Shunt::Open;
    }
}

} // namespace

IrqOutcome irqJumperChanged(IrqRow row, int level)
{
    IrqOutcome outcome{row, std::nullopt, std::nullopt};
    if (!isIrqLevel(level))
        return outcome;

    const Shunt taken = row[level];
    if (taken == Shunt::Right)
        outcome.portA = level;
    else if (taken == Shunt::Left)
        outcome.portB = level;
    if (taken != Shunt::Open)
        openOthers(outcome.row, taken, level);

    // Example: port A is at 3, port B at 5, and jumper 5 turns to Right. Port A gets 5, jumper 3
    // opens, and port B, now without a jumper, gets None.
    if (irqIndexOf(outcome.row, Port::A) == IrqNone)
        outcome.portA = IrqNone;
    if (irqIndexOf(outcome.row, Port::B) == IrqNone)
        outcome.portB = IrqNone;
    return outcome;
}

IrqOutcome irqPortChosen(IrqRow row, Port port, int index)
{
    if (isIrqLevel(index)) {
        row[index] = shuntOf(port);
        return irqJumperChanged(row, index);
    }
    if (index == IrqNone)
        openOthers(row, shuntOf(port), IrqNone);
    return {row, std::nullopt, std::nullopt};
}

} // namespace CardRules

#pragma once

#include "CardRules.h"

#include <array>

class QObject;
class QWidget;
class TThreeJumper;

// The three-pin jumpers that the card page builds in code rather than in its stored layout:
// the protocol column and the IRQ row. Each jumper's Tag holds its index in its table.
namespace JumperGrid {

using ProtocolJumpers = std::array<TThreeJumper *, CardRules::ProtocolJumperCount>;
// Indexed by IRQ level as the IRQ combo boxes count them; "None" (0) has no jumper.
using IrqJumpers = std::array<TThreeJumper *, CardRules::IrqLevelCount + 1>;

// Five jumpers facing up on `panel` under its "232" and "422" labels, all on the right pair.
ProtocolJumpers buildProtocolColumn(QWidget *panel);
// Eleven jumpers standing on end on `panel`, one under each level label, all open.
IrqJumpers buildIrqRow(QWidget *panel);

int tagOf(const QObject *jumper);
// The interrupt line of an IRQ level as the IRQ combo boxes count them: level 4 is IRQ 5.
int irqLine(int level);

// Both tables stay empty (null) until their panel is first entered; null jumpers read as
// open and are passed over when written.
void setColumn(const ProtocolJumpers &jumpers, CardRules::Shunt shunt);
CardRules::Shunt shuntOf(const TThreeJumper *jumper);
CardRules::IrqRow shuntsOf(const IrqJumpers &jumpers);
void setShunts(const IrqJumpers &jumpers, const CardRules::IrqRow &shunts);

} // namespace JumperGrid

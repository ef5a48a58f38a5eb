#pragma once

#include <array>
#include <optional>

// The rules that keep each panel's combo box and its drawn jumpers in step. They know no
// widget: the main window's handlers read the controls, ask these functions what the other
// controls must show, and write that back without running any further handler.
namespace CardRules {

// Where a three-pin shunt sits; same order as the three-pin jumper's own state.
enum class Shunt { Open, Left, Right };

// A combo box whose text names none of its items.
constexpr int NoSelection = -1;

// Protocol column: "RS-422/485" (0) is the right pin pair, "RS-232" (1) the left pair, and
// "Install jumpers" (2) or anything else leaves the column open.
constexpr int ProtocolJumperCount = 5;
Shunt protocolShuntFor(int comIndex);
int protocolIndexFor(Shunt shunt);

// Every two-pin option lists its "on" choice first; any other index, or none, reads as "off".
bool closedFor(int onOffIndex);
int onOffIndexFor(bool closed);

// Auto RTS: exactly one of the AUTO and RTS jumpers is closed.
struct RtsJumpers
{
    bool autoClosed;
    bool rtsClosed;
};
RtsJumpers rtsJumpersFor(int autoIndex);

// IRQ row: element k (1 to 11) is the jumper of the combo item k; element 0 stands for
// "None", which has no jumper, and stays open. Port A owns the jumper at the right (lower)
// pin pair, port B the one at the left (upper) pair.
constexpr int IrqLevelCount = 11;
constexpr int IrqNone = 0;
using IrqRow = std::array<Shunt, IrqLevelCount + 1>;
enum class Port { A, B };
Shunt shuntOf(Port port);
bool isIrqLevel(int index);

// What an IRQ rule leaves behind: the new row and, for each port, the index its combo box
// must now select (empty: the combo box keeps what it shows).
struct IrqOutcome
{
    IrqRow row;
    std::optional<int> portA;
    std::optional<int> portB;
};

// Jumper `level` of `row` has just taken its new state: the port that took it takes it
// from any other jumper, and a port left without a jumper falls back to "None".
IrqOutcome irqJumperChanged(IrqRow row, int level);

// The user chose `index` in a port's combo box. A level moves that port's shunt onto the
// level's jumper (taking it from the other port if need be); "None" opens the port's jumper.
// Anything else is no level of the row and changes nothing.
IrqOutcome irqPortChosen(IrqRow row, Port port, int index);

// The combo index a port shows for `row`: the level of its jumper, or "None".
int irqIndexOf(const IrqRow &row, Port port);

} // namespace CardRules

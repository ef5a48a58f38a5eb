#pragma once

#include "JumperGrid.h"

#include <QString>

class TMainForm;

// The rules that hold between the card page's combo boxes, drawn jumpers and address switch
// after every user action, for the tests that drive the page in long runs of actions.
namespace CardPageInvariants {

// The IRQ row by level 1 to 11: '.' open, 'A' the lower pin pair (port A), 'B' the upper (port B).
QString irqRow(const JumperGrid::IrqJumpers &jumpers);

// The protocol column in the same notation: 'L' left pair (RS-232), 'R' right pair, '.' open.
QString column(const JumperGrid::ProtocolJumpers &jumpers);

// The first rule the page breaks, described; empty while it keeps them all. A panel still on
// the page layout has never been shown, so it must show no choice and its stored jumpers; a panel
// that has moved into a window of its own must agree with its jumpers as its choice says.
QString firstBrokenRule(const TMainForm &form);

} // namespace CardPageInvariants

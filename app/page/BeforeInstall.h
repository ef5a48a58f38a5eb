#pragma once

#include "ThisComputer.h"

#include <QStringList>

// What to check before the card goes in: the notes of the standard PC map on the chosen base
// address and IRQ levels, then what this computer already uses there, closed by what that
// listing cannot show.
namespace BeforeInstall {

QStringList addressNotes(int base, const ThisComputer::Listing &listing);
// `line` as the card's jumpers name it; none for 0 ("None").
QStringList irqNotes(int line, const ThisComputer::Listing &listing);

// Every note that applies to a card at `base` whose ports use IRQ lines `lines`, each once: the
// map's (the address's first), then this computer's.
QStringList notes(int base, const QList<int> &lines, const ThisComputer::Listing &listing);

} // namespace BeforeInstall

#pragma once

#include "PageChoices.h"

// The card's jumpers and switch in words, as the setup sheet prints them under each drawing.
namespace ChoiceWords {

// "All five jumpers on their 232 pin pair (left)", or "No jumper installed".
QString protocol(CardRules::Shunt shunt);
// "IRQ jumpers: 5 on its A pair, 10 on its B pair, all others open".
QString irq(const CardRules::IrqRow &row);
// Two-pin jumpers top to bottom: "ECHO open, RTS closed, AUTO open".
QString pinJumpers(const QList<PageChoices::PinJumper> &jumpers);
// What to say of an address field whose text is not an address the card decodes (the switch then
// kept only the bits it has switches for); empty where the text is such an address.
QString addressWarning(const QString &typed, quint32 switchValue, const QString &switchAddress);

} // namespace ChoiceWords

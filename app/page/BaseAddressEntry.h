#pragma once

#include <QChar>
#include <QString>

// The rules of the base address field: what a typed character becomes, the address that
// Enter turns any text into, and when the field must say which address the switch shows.
namespace BaseAddressEntry {

constexpr QChar Backspace = QChar(8);
constexpr QChar Enter = QChar(13);

// The card decodes the multiples of 8 in this range.
constexpr int LowestAddress = 0x100;
constexpr int HighestAddress = 0x3F0;

// The character to insert for a typed one: hexadecimal digits (lower-case letters turned to
// capitals) and Backspace; a null character, so that nothing is inserted, for anything else.
QChar filteredKey(QChar typed);

// Reads `text` as hexadecimal from the left, passing over every character that is no digit
// and every digit beyond the eighth significant one, as a signed 32-bit value (0 without a
// digit); rounds it to the nearest multiple of 8, a tie going to the multiple of 16; and
// clamps it to the card's range. Gives capital hexadecimal without leading zeros.
QString normalised(const QString &text);

// What the feedback label shows: empty when the typed text, without surrounding blanks and
// control characters and in capitals, is what the switch shows; else the switch's address.
QString feedback(const QString &typed, const QString &shown);

// Whether the typed text names, as the feedback label reads it, the address the switch shows
// (`shown`), and that address is one the card decodes.
bool namesValidAddress(const QString &typed, const QString &shown);

} // namespace BaseAddressEntry

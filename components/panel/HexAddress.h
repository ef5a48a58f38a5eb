#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// How the address switch reads the hexadecimal text it is given.
namespace HexAddress {

// The address bits that `numSwitches` switches stand for: bit 9 down to bit 10 - numSwitches.
quint32 switchMask(int numSwitches);

// Takes the hexadecimal digits of `text` in either case as capitals, drops every other
// character and reads the rest as a number of at most 32 bits, keeping only the bits of the
// switches. Gives nothing when no digit is left. More than eight significant digits throw
// ConversionError.
std::optional<quint32> read(const QString &text, int numSwitches);

// Upper-case hexadecimal without leading zeros, "0" for zero.
QString toText(quint32 value);

} // namespace HexAddress

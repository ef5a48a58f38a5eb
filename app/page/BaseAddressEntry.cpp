#include "BaseAddressEntry.h"

#include "HexDigit.h"

#include <algorithm>
#include <cstdint>

namespace BaseAddressEntry {

namespace {

// Eight hexadecimal digits fill 32 bits; one more would carry past them, so it is skipped
// like any other character that stops the reading.
std::int32_t readSigned32(const QString &text)
{
    std::uint32_t value = 0;
    int significant = 0;
    for (const QChar c : text) {
        const int digit = hexDigitValue(c.unicode());
        if (digit < 0 || significant == 8)
            continue;
        if (value != 0 || digit != 0)
            ++significant;
        value = (value << 4) | std::uint32_t(digit);
    }
    return std::int32_t(value);
}

// Halves go to the even multiple of 8. Wide arithmetic: the top multiple may exceed 32 bits.
std::int64_t nearestMultipleOf8(std::int32_t value)
{
    const std::int64_t wide = value;
    std::int64_t eighths = wide >= 0 ? wide / 8 : -((-wide + 7) / 8);
    const std::int64_t rest = wide - eighths * 8;
    if (rest > 4 || (rest == 4 && eighths % 2 != 0))
        ++eighths;
    return eighths * 8;
}

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= u' ';
}

} // namespace

QChar filteredKey(QChar typed)
{
    if (typed == Backspace)
        return typed;
    const int digit = hexDigitValue(typed.unicode());
    if (digit < 0)
        return QChar();
    return QChar(hexDigitCapital(digit));
}

QString normalised(const QString &text)
{
    const std::int64_t address =
        std::clamp<std::int64_t>(nearestMultipleOf8(readSigned32(text)), LowestAddress, HighestAddress);
    return QString::number(address, 16).toUpper();
}

QString feedback(const QString &typed, const QString &shown)
{
    qsizetype first = 0;
    qsizetype end = typed.size();
    while (first < end && isBlankOrControl(typed.at(first)))
        ++first;
    while (end > first && isBlankOrControl(typed.at(end - 1)))
        --end;
    return typed.mid(first, end - first).toUpper() == shown ? QString() : shown;
}

bool namesValidAddress(const QString &typed, const QString &shown)
{
    bool read = false;
    const uint address = shown.toUInt(&read, 16);
    return read && feedback(typed, shown).isEmpty() && address % 8 == 0 && address >= uint(LowestAddress) &&
           address <= uint(HighestAddress);
}

} // namespace BaseAddressEntry

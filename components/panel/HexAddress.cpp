#include "HexAddress.h"

#include "ConversionError.h"
#include "HexDigit.h"

namespace HexAddress {

quint32 switchMask(int numSwitches)
{
    quint32 mask = 0;
    for (int j = 0; j < numSwitches; ++j)
        mask |= 1u << (9 - j);
    return mask;
}

std::optional<quint32> read(const QString &text, int numSwitches)
{
    // Digit by digit: upper-casing the whole text would turn a ligature such as U+FB00 into
    // the two digits "FF".
    QString digits;
    for (const QChar c : text) {
        if (const int digit = hexDigitValue(c.unicode()); digit >= 0)
            digits += QChar(hexDigitCapital(digit));
    }
    if (digits.isEmpty())
        return std::nullopt;

    qsizetype first = 0;
    while (first < digits.size() - 1 && digits.at(first) == u'0')
        ++first;
    if (digits.size() - first > 8)
        throw ConversionError(QStringLiteral("'$%1' is not a valid integer value").arg(digits).toStdString());

    return QStringView(digits).mid(first).toUInt(nullptr, 16) & switchMask(numSwitches);
}

QString toText(quint32 value)
{
    return QString::number(value, 16).toUpper();
}

} // namespace HexAddress

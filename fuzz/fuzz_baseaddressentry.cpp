// The base address field's normalisation on Enter, checked against a slow reference that
// works on the characters one by one and knows nothing of the production code.
#include "BaseAddressEntry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string hexText(std::uint64_t value)
{
    std::string text;
    do {
        text.insert(text.begin(), "0123456789ABCDEF"[value % 16]);
        value /= 16;
    } while (value != 0);
    return text;
}

// Non-digits are passed over; so is every digit once eight significant ones were read (it
// would carry past 32 bits); leading zeros are not significant and change nothing.
std::string expectedNormalised(const QString &text)
{
    std::string significant;
    for (const QChar c : text) {
        char16_t unit = c.unicode();
        if (unit >= u'a' && unit <= u'f')
            unit = unit - u'a' + u'A';
        if (!((unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'F')))
            continue;
        if ((significant.empty() && unit == u'0') || significant.size() == 8)
            continue;
        significant += char(unit);
    }
    // Eight digits from 8 up read as a negative 32-bit number: below the range whatever the rounding.
    if (significant.size() == 8 && significant[0] >= '8')
        return "100";
    std::uint64_t value = 0;
    for (const char digit : significant)
        value = value * 16 + std::uint64_t(digit <= '9' ? digit - '0' : digit - 'A' + 10);

    const std::uint64_t rest = value % 8;
    std::uint64_t rounded = value - rest;
    if (rest > 4 || (rest == 4 && (rounded / 8) % 2 == 1))
        rounded += 8;
    if (rounded < 0x100)
        return "100";
    if (rounded > 0x3F0)
        return "3F0";
    return hexText(rounded);
}

// Pasted text may hold any character: the bytes are read as UTF-8 or, so that every UTF-16
// code unit is as easy to reach as an ASCII one, as UTF-16.
QString textOf(bool utf16, const std::uint8_t *bytes, std::size_t size)
{
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char *>(bytes), qsizetype(size));
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text += QChar(char16_t(bytes[i] | bytes[i + 1] << 8));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString text = textOf(data[0] & 1, data + 1, size - 1);
    const std::string expected = expectedNormalised(text);
    const std::string got = BaseAddressEntry::normalised(text).toStdString();
    if (got != expected) {
        std::fprintf(stderr, "BaseAddressEntry::normalised(\"%s\") gave %s, the reference %s\n",
                     text.toUtf8().constData(), got.c_str(), expected.c_str());
        std::abort();
    }
    return 0;
}

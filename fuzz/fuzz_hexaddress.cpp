// The address switch's reading of hexadecimal text, checked against a slow reference that
// works on the characters one by one and knows nothing of the production code.
#include "ConversionError.h"
#include "HexAddress.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct Expected
{
    bool error = false;
    std::string cleaned; // the digits that remain, in capitals
    std::optional<std::uint32_t> value;
};

int digitValue(char digit)
{
    return digit <= '9' ? digit - '0' : digit - 'A' + 10;
}

std::string hexText(std::uint64_t value)
{
    std::string text;
    do {
        text.insert(text.begin(), "0123456789ABCDEF"[value % 16]);
        value /= 16;
    } while (value != 0);
    return text;
}

Expected expectedRead(const QString &text, int switches)
{
    Expected expected;
    for (const QChar c : text) {
        char16_t unit = c.unicode();
        if (unit >= u'a' && unit <= u'f')
            unit = unit - u'a' + u'A';
        if ((unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'F'))
            expected.cleaned += char(unit);
    }
    if (expected.cleaned.empty())
        return expected;
    const std::size_t firstSignificant = expected.cleaned.find_first_not_of('0');
    const std::string significant =
        firstSignificant == std::string::npos ? std::string() : expected.cleaned.substr(firstSignificant);
    if (significant.size() > 8) {
        expected.error = true;
        return expected;
    }
    std::uint64_t value = 0;
    for (const char digit : significant)
        value = value * 16 + std::uint64_t(digitValue(digit));
    // The switches stand for the top `switches` bits of the ten address bits 0 to 9.
    const std::uint64_t mask = (std::uint64_t(1) << 10) - (std::uint64_t(1) << (10 - switches));
    expected.value = std::uint32_t(value & mask);
    return expected;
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

[[noreturn]] void disagree(const QString &text, int switches, const char *what)
{
    std::fprintf(stderr, "HexAddress::read disagrees (%s) on %d switches and text \"%s\" (UTF-16:", what, switches,
                 text.toUtf8().constData());
    for (const QChar c : text)
        std::fprintf(stderr, " %04X", c.unicode());
    std::fprintf(stderr, ")\n");
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int switches = data[0] % 10 + 1;
    const QString text = textOf(data[0] >= 0x80, data + 1, size - 1);
    const Expected expected = expectedRead(text, switches);

    std::optional<quint32> got;
    try {
        got = HexAddress::read(text, switches);
    } catch (const ConversionError &error) {
        if (!expected.error)
            disagree(text, switches, "threw where a value was due");
        const std::string message = "'$" + expected.cleaned + "' is not a valid integer value";
        if (message != error.what())
            disagree(text, switches, "wrong error message");
        return 0;
    }
    if (expected.error)
        disagree(text, switches, "no error on more than eight significant digits");
    if (got.has_value() != expected.value.has_value() || (got && *got != *expected.value))
        disagree(text, switches, "value");
    if (got && HexAddress::toText(*got).toStdString() != hexText(*got))
        disagree(text, switches, "text of the value");
    return 0;
}

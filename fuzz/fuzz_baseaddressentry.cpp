// The base address field, checked against a slow reference that works on the characters one
// by one and knows nothing of the production code: the normalisation on Enter, and a typed
// sequence in a real edit with key presses (any text, Alt and AltGr included), input-method
// commits, Backspace and Enter, after each of which the field must hold exactly the hex
// digits delivered so far.
#include "BaseAddressEntry.h"
#include "KeyEdit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>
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

// The field's typed characters as the reference sees them: the hex digits, in capitals.
QString expectedTyped(const QString &delivered)
{
    QString digits;
    for (const QChar c : delivered) {
        const char16_t unit = c.unicode();
        if ((unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'F'))
            digits += c;
        else if (unit >= u'a' && unit <= u'f')
            digits += QChar(char16_t(unit - u'a' + u'A'));
    }
    return digits;
}

// The field wired as the card page wires its base address edit.
class Field
{
public:
    Field()
    {
        QObject::connect(&m_edit, &TKeyEdit::OnKeyPress, &m_edit, [this](QObject *, QChar &key) {
            if (key != BaseAddressEntry::Enter) {
                key = BaseAddressEntry::filteredKey(key);
                return;
            }
            key = QChar();
            m_edit.setText(BaseAddressEntry::normalised(m_edit.text()));
        });
    }

    TKeyEdit &edit() { return m_edit; }

private:
    TKeyEdit m_edit;
};

// One application for the fuzzer's whole process, never destroyed: libFuzzer ends through
// exit(), after Qt's own globals may already be gone.
QApplication *application()
{
    static int argc = 1;
    static char name[] = "fuzz_baseaddressentry";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

void failTyping(const QString &got, const QString &expected, const char *after)
{
    std::fprintf(stderr, "after %s the field holds \"%s\", the reference \"%s\"\n", after, got.toUtf8().constData(),
                 expected.toUtf8().constData());
    std::abort();
}

const char *const stepNames[] = {"a key press", "a commit", "Backspace", "Enter"};

// Each step is a byte: its low two bits pick a key press with text, an input-method commit,
// Backspace or Enter; the next two the modifiers of a key press (none, Shift, Alt, AltGr).
// Text steps take a length byte (up to 7 characters) and that many characters.
void runTyping(bool utf16, const std::uint8_t *data, std::size_t size)
{
    application();
    Field field;
    TKeyEdit &edit = field.edit();
    QString expected;
    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t step = data[at++];
        switch (step & 3) {
        case 0:
        case 1: {
            const std::size_t length = at < size ? data[at++] % 8 : 0;
            const std::size_t bytes = std::min(size - at, utf16 ? length * 2 : length);
            const QString text = textOf(utf16, data + at, bytes);
            at += bytes;
            if (step & 1) {
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QApplication::sendEvent(&edit, &commit);
            } else {
                static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::AltModifier,
                                                                  Qt::ControlModifier | Qt::AltModifier};
                const Qt::KeyboardModifiers held = modifiers[(step >> 2) & 3];
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, held, text);
                QApplication::sendEvent(&edit, &press);
                // A key held with Alt alone is a command (a menu's mnemonic) and types nothing.
                if (held == Qt::AltModifier)
                    break;
            }
            expected += expectedTyped(text);
            break;
        }
        case 2: {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
            QApplication::sendEvent(&edit, &press);
            expected.chop(1);
            break;
        }
        default: {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(&edit, &press);
            expected = QString::fromStdString(expectedNormalised(expected));
            break;
        }
        }
        if (edit.text() != expected)
            failTyping(edit.text(), expected, stepNames[step & 3]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Bit 1 of the first byte picks a typed sequence in a real field.
    if (data[0] & 2) {
        runTyping(data[0] & 1, data + 1, size - 1);
        return 0;
    }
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

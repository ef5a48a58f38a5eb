/*
 * Turns RTF bytes into formatted text in a QTextDocument, and plain text into RTF that the reader
 * gives back unchanged in its printable characters. A single forward pass splits the bytes into
 * braces, control sequences and text, and what they yield meets in character(), which sends it to
 * the body text, the font table or the colour table, or drops it. Body text gathers in a run that
 * is written out when the formatting changes, a paragraph ends or the input does. Fonts and
 * colours are looked up at that moment, so their tables have to come before the text that uses
 * them.
 */
#include "RtfReader.h"

#include "HexDigit.h"
#include "LayoutFont.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>
#include <map>
#include <vector>

namespace Rtf {
namespace {

enum class Destination { Text, FontTable, ColourTable, Skipped };

struct CharacterState
{
    int font = -1; // an index into the font table; -1 stands for the document's default font
    int halfPoints = 24;
    int colour = -1; // an index into the colour table; -1 leaves the text's own colour
    bool bold = false;

    // Decides whether new text may join the pending run, so a new formatting field has to be
    // compared here too, or a change in it would not start a new run.
    bool operator==(const CharacterState &other) const
    {
        return font == other.font && halfPoints == other.halfPoints && colour == other.colour && bold == other.bold;
    }
    bool operator!=(const CharacterState &other) const { return !(*this == other); }
};

// Everything an opening brace saves and its closing brace restores. A destination or format set
// inside a group therefore ends with it, and a nested group starts with its parent's values.
struct GroupState
{
    CharacterState character;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

// Nesting beyond this is only counted, so that a run of braces cannot make the reader's
// memory grow with it.
constexpr std::size_t MaxGroupDepth = 256;
// Sizes in half points are held to 1 to 1638 points, which keeps a hostile \fs from asking
// the layout for glyphs of absurd size.
constexpr int MinHalfPoints = 2;
constexpr int MaxHalfPoints = 3276;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    // The cast to uchar comes first because a negative char would otherwise widen to a code unit
    // of 0xFF80 or above.
    return hexDigitValue(char16_t(uchar(c)));
}

// The document's code page when it declares none: \ansi documents are written in 1252.
constexpr int DefaultCodePage = 1252;

// What bytes 0x80 to 0x9F stand for in code page 1252; the five it leaves unassigned are
// replacement characters. The other bytes above ASCII are the Latin-1 characters.
constexpr char16_t CodePage1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// A byte of the document's text in its code page. Bytes above ASCII in a code page this
// reader does not know become replacement characters rather than some other page's letters.
QChar decodedByte(uchar byte, int codePage)
{
    if (byte < 0x80)
        return QChar::fromLatin1(char(byte));
    if (codePage != 1252)
        return QChar(QChar::ReplacementCharacter);
    // Only 0x80 to 0x9F get this far, so the index stays within 0 to 31: byte 0x93 reads entry 19,
    // the left double quotation mark.
    if (byte < 0xA0)
        return QChar(CodePage1252High[byte - 0x80]);
    return QChar::fromLatin1(char(byte));
}

// Destinations whose text is not part of what the help window shows.
bool isSkippedDestination(QByteArrayView word)
{
    static const char *const words[] = {
        "stylesheet",
        "info",
        "pict",
        "object",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "fldinst",
        "listtable",
        "listoverridetable",
        "rsidtbl",
        "generator",
        "xmlnstbl",
        "themedata",
        "colorschememapping",
        "latentstyles",
        "datastore",
        "filetbl",
        "revtbl",
    };
    for (const char *skipped : words) {
        if (word == skipped)
            return true;
    }
    return false;
}

class Reader
{
public:
    Reader(const QByteArray &rtf, QTextDocument *document) : m_rtf(rtf), m_cursor(document) {}

    // Raw line breaks only wrap the source: they are neither text nor counted as fallback
    // characters.
    void run()
    {
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf.at(m_pos++);
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                controlSequence();
                break;
            case '\r':
            case '\n':
                break;
            default:
                textByte(static_cast<uchar>(c));
                break;
            }
        }
        // The last run has no later change of format or paragraph to push it out.
        flush();
    }

private:
    void openGroup()
    {
        m_fallbackToSkip = 0;
        if (m_stack.size() >= MaxGroupDepth) {
            ++m_overflow;
            return;
        }
        m_stack.push_back(m_state);
    }

    void closeGroup()
    {
        m_fallbackToSkip = 0;
        // The groups that were only counted are the innermost ones, so they must close before any
        // saved state is popped.
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_stack.empty())
            return;
        // A font entry may lack its closing semicolon, as in {\f1 Tahoma}. This has to run before
        // the state is restored, while the destination still says font table; after a semicolon
        // the name is empty and nothing is stored twice.
        if (m_state.destination == Destination::FontTable && !m_fontName.isEmpty())
            commitFont();
        m_state = m_stack.back();
        m_stack.pop_back();
    }

    // Entered with the backslash already consumed. A letter starts a control word; any other
    // character is a symbol complete in itself, apart from the hex digits after an apostrophe.
    void controlSequence()
    {
        if (m_pos >= m_rtf.size())
            return;
        if (isLetter(m_rtf.at(m_pos))) {
            controlWord();
            return;
        }
        const char symbol = m_rtf.at(m_pos++);
        int hexByte = -1;
        if (symbol == '\'') {
            hexByte = 0;
            // Takes at most two digits and stops early at anything else: \'e9 gives 14 * 16 + 9 =
            // 233, while no digits at all leave 0, which character() drops from body text.
            for (int digits = 0; digits < 2 && m_pos < m_rtf.size() && hexValue(m_rtf.at(m_pos)) >= 0; ++digits)
                hexByte = hexByte * 16 + hexValue(m_rtf.at(m_pos++));
        }
        // Tested only after the hex digits are consumed, so that \'hh counts as one fallback
        // character and its digits do not turn up as text.
        if (m_fallbackToSkip > 0) {
            --m_fallbackToSkip;
            return;
        }
        switch (symbol) {
        case '\\':
        case '{':
        case '}':
            character(QChar::fromLatin1(symbol));
            break;
        case '\'':
            character(decodedByte(uchar(hexByte), m_codePage));
            break;
        case '~':
            character(QChar(0x00A0));
            break;
        case '_':
            character(QChar(0x2011));
            break;
        case '*':
            // The mark holds until the group closes and the saved destination returns.
            m_state.destination = Destination::Skipped;
            break;
        case '\r':
        case '\n':
            paragraph();
            break;
        default:
            break;
        }
    }

    void controlWord()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_rtf.size() && isLetter(m_rtf.at(m_pos)))
            ++m_pos;
        // A view into the input rather than a copy; it stays valid because the input is not
        // changed during the pass.
        const QByteArrayView word(m_rtf.constData() + start, m_pos - start);

        bool negative = false;
        // A hyphen belongs to the number only when a digit follows; otherwise it is left in place
        // as text.
        if (m_pos + 1 < m_rtf.size() && m_rtf.at(m_pos) == '-' && isDigit(m_rtf.at(m_pos + 1))) {
            negative = true;
            ++m_pos;
        }
        bool hasParameter = false;
        qint64 magnitude = 0;
        while (m_pos < m_rtf.size() && isDigit(m_rtf.at(m_pos))) {
            hasParameter = true;
            // Clamping after each digit keeps the 64-bit product from overflowing however long the
            // number is, and lets the result be negated as an int.
            magnitude = qMin<qint64>(magnitude * 10 + (m_rtf.at(m_pos++) - '0'), std::numeric_limits<int>::max());
        }
        // One space ends the control word and is swallowed; a second one is text.
        if (m_pos < m_rtf.size() && m_rtf.at(m_pos) == ' ')
            ++m_pos;
        const int parameter = negative ? -int(magnitude) : int(magnitude);

        // A whole control word, parameter included, counts as one fallback character and has no
        // effect.
        if (m_fallbackToSkip > 0) {
            --m_fallbackToSkip;
            return;
        }
        apply(word, hasParameter, parameter);
    }

    void apply(QByteArrayView word, bool hasParameter, int parameter)
    {
        // Must come first: a word such as \fonttbl inside a skipped group would otherwise switch
        // the destination back to one that is read.
        if (m_state.destination == Destination::Skipped)
            return;
        if (word == "fonttbl") {
            m_state.destination = Destination::FontTable;
            return;
        }
        if (word == "colortbl") {
            m_state.destination = Destination::ColourTable;
            return;
        }
        if (isSkippedDestination(word)) {
            m_state.destination = Destination::Skipped;
            return;
        }

        // Here \f opens an entry instead of choosing a font, and the other words describing the
        // face are ignored.
        if (m_state.destination == Destination::FontTable) {
            if (word == "f") {
                m_fontNumber = parameter;
                m_fontName.clear();
            }
            return;
        }
        if (m_state.destination == Destination::ColourTable) {
            const int component = qBound(0, parameter, 255);
            if (word == "red")
                m_red = component;
            else if (word == "green")
                m_green = component;
            else if (word == "blue")
                m_blue = component;
            else
                return;
            m_colourGiven = true;
            return;
        }

        // Only words in body text reach this point. Character formatting goes into the group's
        // state, while the code page and default font are kept for the whole document. \fs28 means
        // 14 points, and \b0 turns bold off where a bare \b turns it on.
        CharacterState &state = m_state.character;
        if (word == "ansicpg")
            m_codePage = parameter;
        else if (word == "deff")
            m_defaultFont = parameter;
        else if (word == "f")
            state.font = parameter;
        else if (word == "fs")
            state.halfPoints = hasParameter ? qBound(MinHalfPoints, parameter, MaxHalfPoints) : 24;
        else if (word == "cf")
            state.colour = parameter;
        else if (word == "b")
            state.bold = !hasParameter || parameter != 0;
        else if (word == "par")
            paragraph();
        else if (word == "emdash")
            character(QChar(0x2014));
        else if (word == "uc")
            m_state.unicodeSkip = qBound(0, parameter, 255);
        else if (word == "u")
            unicodeCharacter(parameter);
    }

    void unicodeCharacter(int value)
    {
        // \u takes a signed 16-bit number: code units above 32767 are written negative.
        if (value < 0)
            value += 65536;
        character(value >= 0 && value <= 0xFFFF ? QChar(char16_t(value)) : QChar(QChar::ReplacementCharacter));
        // Set after the character is delivered, so that the fallback is dropped and not the
        // character itself.
        m_fallbackToSkip = m_state.unicodeSkip;
    }

    void textByte(uchar byte)
    {
        if (m_fallbackToSkip > 0) {
            --m_fallbackToSkip;
            return;
        }
        character(decodedByte(byte, m_codePage));
    }

    void character(QChar c)
    {
        switch (m_state.destination) {
        case Destination::Text:
            // A line feed given as an escape would make insertText() start a new paragraph, so
            // control characters other than the tab are left out.
            if (c.unicode() < 0x20 && c != u'\t')
                return;
            // Compared when text arrives, not when a control word does, so formatting switched on
            // and off again with no text between does not split the run.
            if (m_state.character != m_runState) {
                flush();
                m_runState = m_state.character;
            }
            m_run.append(c);
            break;
        case Destination::FontTable:
            if (c == u';')
                commitFont();
            else
                m_fontName.append(c);
            break;
        case Destination::ColourTable:
            if (c == u';')
                commitColour();
            break;
        case Destination::Skipped:
            break;
        }
    }

    void commitFont()
    {
        // The documents name the faces they were written in; each is asked for by the installed
        // face that draws it here.
        m_fonts[m_fontNumber] = LayoutFont::face(m_fontName.trimmed());
        m_fontName.clear();
    }

    void commitColour()
    {
        // An entry without components stands for the automatic colour.
        m_colours.push_back(m_colourGiven ? QColor(m_red, m_green, m_blue) : QColor());
        m_red = m_green = m_blue = 0;
        m_colourGiven = false;
    }

    void paragraph()
    {
        if (m_state.destination != Destination::Text)
            return;
        // The pending text belongs to the paragraph being ended, so it has to be inserted before
        // the new block.
        flush();
        m_cursor.insertBlock();
    }

    void flush()
    {
        if (m_run.isEmpty())
            return;
        // Surrogates that \u escapes left unpaired would make an invalid string.
        for (qsizetype i = 0; i < m_run.size(); ++i) {
            // A valid pair is stepped over as one. A pair whose halves fall into different runs is
            // unpaired in both, and each half is replaced.
            if (m_run.at(i).isHighSurrogate() && i + 1 < m_run.size() && m_run.at(i + 1).isLowSurrogate())
                ++i;
            else if (m_run.at(i).isSurrogate())
                m_run[i] = QChar(QChar::ReplacementCharacter);
        }
        m_cursor.insertText(m_run, format(m_runState));
        m_run.clear();
    }

    QTextCharFormat format(const CharacterState &state) const
    {
        QTextCharFormat result;
        // A font number missing from the table sets no family, which leaves the document's own
        // font in use.
        const auto font = m_fonts.find(state.font >= 0 ? state.font : m_defaultFont);
        if (font != m_fonts.end())
            result.setFontFamilies(QStringList{font->second});
        result.setFontPointSize(state.halfPoints / 2.0);
        result.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        // The automatic colour is stored as an invalid QColor, so it sets no foreground, just like
        // an index outside the table.
        if (state.colour >= 0 && std::size_t(state.colour) < m_colours.size() && m_colours[state.colour].isValid())
            result.setForeground(m_colours[state.colour]);
        return result;
    }

    // Held by reference, so the bytes must outlive the reader.
    const QByteArray &m_rtf;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;

    GroupState m_state;
    std::vector<GroupState> m_stack;
    int m_overflow = 0;
    int m_fallbackToSkip = 0;

    int m_codePage = DefaultCodePage;
    int m_defaultFont = 0;
    std::map<int, QString> m_fonts;
    int m_fontNumber = 0;
    QString m_fontName;

    std::vector<QColor> m_colours;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colourGiven = false;

    // Text not yet in the document, all of it in the format m_runState.
    QString m_run;
    CharacterState m_runState;
};

} // namespace

void read(const QByteArray &rtf, QTextDocument *document)
{
    // Building the document is not an edit the user could undo.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    Reader(rtf, document).run();
    document->setUndoRedoEnabled(undo);
}

QByteArray escape(const QString &text)
{
    QByteArray escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            escaped += '\\';
            escaped += char(unit);
        } else if (unit >= 0x20 && unit < 0x7F) {
            escaped += char(unit);
        } else {
            escaped += "\\u";
            escaped += QByteArray::number(unit > 32767 ? int(unit) - 65536 : int(unit));
            escaped += '?';
        }
    }
    return escaped;
}

} // namespace Rtf

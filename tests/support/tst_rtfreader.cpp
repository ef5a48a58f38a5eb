#include "LayoutFont.h"
#include "RtfReader.h"
#include "SupportTexts.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The settings not named here keep their defaults, which give the help document its note but no
// installed-cards paragraph; the paragraph count of 15 depends on that.
SupportTexts::Settings cardPage()
{
    SupportTexts::Settings settings;
    settings.CompanyName = QStringLiteral("Quarn");
    settings.CardNameA = QStringLiteral("TRX-7D");
    settings.MultiPort = true;
    return settings;
}

QStringList blockTexts(const QTextDocument &document)
{
    QStringList texts;
    // Empty paragraphs stay in the list as empty strings, so list indexes equal paragraph numbers.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

// The format of the run that is exactly `text`, or else of the first run holding all of it;
// an invalid format when no run does.
QTextCharFormat runHolding(const QTextDocument &document, const QString &text)
{
    // Starts out invalid and keeps the first partial match while the search for an exact one goes
    // on.
    QTextFormat holding;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // An exact run wins even when a longer one comes earlier. "features" first occurs
            // inside the grey sentence about blue circles, but the run meant is the blue one
            // further down that consists of this word alone.
            if (it.fragment().text() == text)
                return it.fragment().charFormat();
            if (!holding.isValid() && it.fragment().text().contains(text))
                holding = it.fragment().charFormat();
        }
    }
    return holding.toCharFormat();
}

// Returns the first family, or an empty string when the format names none.
QString family(const QTextCharFormat &format)
{
    return format.fontFamilies().toStringList().value(0);
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpDocumentParagraphs();
    void helpDocumentRuns_data();
    void helpDocumentRuns();
    void escapedSettingsReadBackUnchanged_data();
    void escapedSettingsReadBackUnchanged();
    void settingsCannotChangeTheDocument();
    void malformedInput_data();
    void malformedInput();
    void hostileParametersAreHeldInRange();
    void colourTableEntries();
    void everyTruncationOfTheHelpDocument();
    void randomBytes();
};

void TestRtfReader::helpDocumentParagraphs()
{
    QTextDocument document;
    Rtf::read(SupportTexts::HelpDocument(cardPage()), &document);
    const QStringList blocks = blockTexts(document);
    // Seven paragraphs, each ended by two \par words, make 14 breaks and so 15 blocks: text at the
    // even numbers 0 to 12, blanks between them, and two blanks at the end.
    QCOMPARE(blocks.size(), 15);
    QCOMPARE(blocks.at(0), QStringLiteral("Quarn TRX-7D Series Settings Program"));
    for (int empty : {1, 3, 5, 7, 9, 11, 13, 14})
        QVERIFY2(blocks.at(empty).isEmpty(), qPrintable(QString::number(empty)));
    QVERIFY(blocks.at(2).startsWith(QStringLiteral("This program will help you")));
    QCOMPARE(blocks.at(4), QStringLiteral("Yellow circles provide information on configuring jumpers and switches."));
    // The phrase crosses the end of a nested colour group, so it also shows that closing a group
    // neither drops nor adds a character.
    QVERIFY(blocks.at(8).contains(
        QStringLiteral("once the card is installed. Repeat the setup circles (using the same settings)")));
    QVERIFY(blocks.at(10).endsWith(QStringLiteral("on-screen. You can have all or as many of these popups "
                                                  "onscreen at the same time as you desire.")));
    // The control word's delimiter is eaten, the second blank is text.
    QVERIFY(blocks.at(12).startsWith(QStringLiteral("Note: Make sure to set the jumpers for each option group "
                                                    "\u2014 the configuration options")));
}

void TestRtfReader::helpDocumentRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("colour");

    // The four colours of the help document's own table, where 64 is 0x40, in the order of their
    // \cf numbers 0 to 3.
    const QColor grey(0x40, 0x40, 0x40);
    const QColor yellow(0xFF, 0xFF, 0x40);
    const QColor blue(0x40, 0x40, 0xFF);
    const QColor red(0xFF, 0x40, 0x40);
    // RTF gives font sizes in half points, so \fs32 becomes 16 points and \fs24 becomes 12.
    QTest::newRow("the title line is bold 16 point dark grey")
        << "Quarn TRX-7D Series Settings Program" << true << 16.0 << grey;
    QTest::newRow("the body is plain 12 point dark grey") << "This program will help you" << false << 12.0 << grey;
    QTest::newRow("yellow circles are bold yellow") << "Yellow circles" << true << 12.0 << yellow;
    // Bold and yellow were set inside the group; its closing brace has to restore what was in
    // force before it.
    QTest::newRow("the text after a group is plain grey again")
        << " provide information on configuring" << false << 12.0 << grey;
    QTest::newRow("blue circles are bold blue") << "Blue circles" << true << 12.0 << blue;
    QTest::newRow("red circles are bold red") << "Red circles" << true << 12.0 << red;
    // This group stands in the paragraph about red circles, after the bold group has closed, so it
    // takes its own colour but is not bold.
    QTest::newRow("setup circles are plain yellow") << "setup circles" << false << 12.0 << yellow;
    QTest::newRow("calibration circles are plain red") << "calibration circles" << false << 12.0 << red;
    QTest::newRow("features are plain blue") << "features" << false << 12.0 << blue;
    QTest::newRow("the note's lead is bold 16 point") << "Note:" << true << 16.0 << grey;
    QTest::newRow("the note's body is back to 12 point") << " Make sure to set the jumpers" << false << 12.0 << grey;
}

void TestRtfReader::helpDocumentRuns()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(double, points);
    QFETCH(QColor, colour);

    QTextDocument document;
    Rtf::read(SupportTexts::HelpDocument(cardPage()), &document);
    const QTextCharFormat format = runHolding(document, text);
    QVERIFY2(format.isValid(), qPrintable(text));
    QCOMPARE(format.fontWeight() == QFont::Bold, bold);
    QCOMPARE(format.fontPointSize(), points);
    QCOMPARE(format.foreground().color(), colour);
    // The document's Verdana, asked for by the face installed for it.
    QCOMPARE(family(format), LayoutFont::face(QStringLiteral("Verdana")));
}

void TestRtfReader::escapedSettingsReadBackUnchanged_data()
{
    QTest::addColumn<QString>("setting");

    QTest::newRow("braces") << "Acme {Labs}";
    QTest::newRow("a lone closing brace") << "}";
    // The final backslash is followed directly by the closing brace that the test adds; left
    // unescaped, it would turn that brace into text.
    QTest::newRow("backslashes") << "C:\\cards\\";
    QTest::newRow("text that looks like control words") << "\\par\\b0\\fs99 \\'41";
    // A numeric escape followed by digits could swallow them into its number; 1234 has to remain
    // text.
    QTest::newRow("digits right after an escape") << "\u00e91234";
    QTest::newRow("Latin letters beyond ASCII") << "M\u00fcller & S\u00f6hne";
    QTest::newRow("characters outside Latin-1") << "\u20ac \u2014 \u65e5\u672c";
    // In UTF-16 this character is the pair 0xD834 and 0xDD1E, so both halves have to come through
    // and be joined again.
    QTest::newRow("a character beyond the basic plane") << "clef \U0001D11E";
    // A semicolon ends entries in font and colour tables, but in running text it is an ordinary
    // character.
    QTest::newRow("a semicolon and quotes") << "a;b \"c\"";
}

void TestRtfReader::escapedSettingsReadBackUnchanged()
{
    QFETCH(QString, setting);
    QTextDocument document;
    Rtf::read("{\\rtf1\\ansi\\uc1 " + Rtf::escape(setting) + "}", &document);
    QCOMPARE(document.toPlainText(), setting);
}

void TestRtfReader::settingsCannotChangeTheDocument()
{
    SupportTexts::Settings settings = cardPage();
    // Unescaped, these values would close the title's group, switch off bold, change size and
    // colour and add a paragraph. As text they must leave the block count at 15 and the title's
    // format as it was.
    settings.CompanyName = QStringLiteral("}\\b0\\fs8\\cf2 {\\par");
    settings.CardNameA = QStringLiteral("X}}}}");

    QTextDocument document;
    Rtf::read(SupportTexts::HelpDocument(settings), &document);
    const QStringList blocks = blockTexts(document);
    QCOMPARE(blocks.size(), 15);
    QCOMPARE(blocks.at(0), QStringLiteral("}\\b0\\fs8\\cf2 {\\par X}}}} Series Settings Program"));

    // Looking up the entire title finds a format only if it is a single run, so a format change
    // anywhere inside it would fail here.
    const QTextCharFormat title = runHolding(document, blocks.at(0));
    QVERIFY(title.isValid());
    QCOMPARE(title.fontWeight(), int(QFont::Bold));
    QCOMPARE(title.fontPointSize(), 16.0);
    QCOMPARE(title.foreground().color(), QColor(0x40, 0x40, 0x40));
    // Checks text after the title, to show that the braces in the settings did not upset the group
    // nesting further on.
    QCOMPARE(runHolding(document, QStringLiteral("Yellow circles")).fontWeight(), int(QFont::Bold));
}

void TestRtfReader::malformedInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty input") << QByteArray() << "";
    QTest::newRow("text without any group") << QByteArray("plain") << "plain";
    // The first closing brace ends the only open group; the others have nothing to close, and the
    // text between them is kept.
    QTest::newRow("surplus closing braces are ignored") << QByteArray("{\\rtf1 a}}}b}") << "ab";
    QTest::newRow("unclosed groups keep their text") << QByteArray("{\\rtf1 {\\b a{b") << "ab";
    QTest::newRow("a control word cut off at the end") << QByteArray("{\\rtf1 a\\fs") << "a";
    QTest::newRow("a backslash as the last byte") << QByteArray("{\\rtf1 a\\") << "a";
    // One digit does not make a byte, so the incomplete escape yields nothing rather than a
    // guessed character.
    QTest::newRow("a hex escape cut off after one digit") << QByteArray("a\\'4") << "a";
    QTest::newRow("a hex escape names a Latin-1 byte") << QByteArray("\\'41\\'e9") << "A\u00e9";
    // Code page 1252 puts printable characters at 0x80 to 0x9F, where Latin-1 has control codes:
    // 0x80 is the euro sign, 0x93 and 0x94 are curly quotes.
    QTest::newRow("hex escapes decode by the declared code page 1252")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252 \\'80 \\'93q\\'94\\'85\\'96\\'99}") << u8"€ “q”…–™";
    QTest::newRow("an ANSI document without a code page is read as 1252")
        << QByteArray("{\\rtf1\\ansi \\'80\\'9c\\'e9}") << u8"€œé";
    QTest::newRow("raw bytes above ASCII decode by the code page too")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252 \x80\x93\xe9}") << u8"€“é";
    QTest::newRow("bytes 1252 leaves unassigned become replacement characters")
        << QByteArray("{\\rtf1\\ansicpg1252 a\\'81\\'8d\\'8f\\'90\\'9d}") << u8"a\ufffd\ufffd\ufffd\ufffd\ufffd";
    // \'c0 lies above ASCII and becomes U+FFFD, while \'41 is plain ASCII and still reads as A.
    QTest::newRow("a code page this reader cannot decode gives replacement characters above ASCII")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 A\\'c0\\'41}") << u8"A\ufffdA";
    QTest::newRow("a minus sign without digits is text") << QByteArray("\\b- x") << "- x";
    QTest::newRow("unknown control words are ignored, their text kept")
        << QByteArray("{\\rtf1 \\foo a\\bar12 b}") << "ab";
    QTest::newRow("ignorable and non-text destinations are skipped whole")
        << QByteArray("{\\rtf1 {\\*\\generator x}a{\\info {\\title t}}b{\\stylesheet{\\s0 Normal;}}c}") << "abc";
    // The inner {y} closes inside the skipped group and must not end the skipping; z is still
    // dropped and only w is shown.
    QTest::newRow("a skipped group ends at its own brace") << QByteArray("{{\\*\\x {y}z}w}") << "w";
    QTest::newRow("a Unicode escape skips its fallback") << QByteArray("\\u233?x") << "\u00e9x";
    QTest::newRow("uc0 leaves nothing to skip") << QByteArray("\\uc0\\u233 x") << "\u00e9x";
    // Three fallback characters are announced but the group closes first. The remaining count is
    // dropped with the group, so x is kept.
    QTest::newRow("a group brace ends a pending fallback") << QByteArray("{\\uc3\\u233}x") << "\u00e9x";
    // Negative values stand for the upper half of the 16-bit range: -10000 + 65536 = 55536, or
    // 0xD8F0, a high surrogate with no low one after it.
    QTest::newRow("an unpaired surrogate becomes a replacement character") << QByteArray("\\u-10000?a") << "\ufffda";
    QTest::newRow("a Unicode value beyond 16 bits is replaced") << QByteArray("\\u99999999999?a") << "\ufffda";
    // The explicit length of 6 is needed because the data contains a NUL. The literal is split
    // before c, which would otherwise be read as another hex digit of \x1f.
    QTest::newRow("control bytes and NUL in text are dropped") << QByteArray("a\0b\x01\x1f"
                                                                             "c",
                                                                             6)
                                                               << "abc";
    // In RTF, line ends in the source are only layout; a paragraph comes from \par or from a
    // backslash right before the line break, as in the next row.
    QTest::newRow("raw line breaks are not paragraphs") << QByteArray("a\r\nb\nc") << "abc";
    QTest::newRow("a backslash before a line break is a paragraph") << QByteArray("a\\\nb") << "a\nb";
    QTest::newRow("escaped braces and backslash are text") << QByteArray("\\{\\}\\\\") << "{}\\";
    QTest::newRow("a control word of ten thousand letters") << "a\\" + QByteArray(10000, 'x') + " b"
                                                            << "ab";
    // A reader that recursed once per brace could exhaust the stack at 100000 levels. The y after
    // the last brace shows that the nesting was also unwound completely.
    QTest::newRow("groups nested far beyond any real document")
        << QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y"
        << "xy";
    QTest::newRow("a font table entry without its semicolon") << QByteArray("{\\fonttbl{\\f0 Arial}}\\f0 a") << "a";
}

void TestRtfReader::malformedInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument document;
    Rtf::read(rtf, &document);
    QCOMPARE(document.toPlainText(), text);
}

void TestRtfReader::hostileParametersAreHeldInRange()
{
    QTextDocument document;
    // Each letter follows one extreme parameter, so the format of a single letter shows how that
    // value was handled. Most numbers exceed 32 bits; \f2147483648 is just one above the largest
    // signed value.
    Rtf::read("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs99999999999999999999 a\\fs-5 b\\fs0 c\\cf-99999999999 "
              "d\\f2147483648 e\\b99999999999 f\\uc99999999999 g}",
              &document);
    QCOMPARE(document.toPlainText(), QStringLiteral("abcdefg"));
    // The largest size accepted is 1638 points, which is 3276 half points; negative and zero sizes
    // are raised to 1 point.
    QCOMPARE(runHolding(document, QStringLiteral("a")).fontPointSize(), 1638.0);
    QCOMPARE(runHolding(document, QStringLiteral("b")).fontPointSize(), 1.0);
    QCOMPARE(runHolding(document, QStringLiteral("c")).fontPointSize(), 1.0);
    QVERIFY(!runHolding(document, QStringLiteral("d")).hasProperty(QTextFormat::ForegroundBrush));
    // The font number changes only after d, so d still has the font selected at the start.
    QCOMPARE(family(runHolding(document, QStringLiteral("d"))), QStringLiteral("Arial"));
    // A font number the table does not hold leaves the family unset rather than guessing.
    QVERIFY(runHolding(document, QStringLiteral("e")).fontFamilies().isNull());
    QCOMPARE(runHolding(document, QStringLiteral("f")).fontWeight(), int(QFont::Bold));
}

void TestRtfReader::colourTableEntries()
{
    QTextDocument document;
    // The table holds three entries, 0 to 2. The last one leaves green out and goes beyond the
    // range at both ends: red 999 is held at 255, blue -4 at 0, and the missing green counts as 0.
    Rtf::read("{\\rtf1{\\colortbl;\\red1\\green2\\blue3;\\red999\\blue-4;}\\cf0 a\\cf1 b\\cf2 c\\cf3 d\\cf e}",
              &document);
    QCOMPARE(document.toPlainText(), QStringLiteral("abcde"));
    // The empty first entry is the automatic colour: the text keeps its own.
    QVERIFY(!runHolding(document, QStringLiteral("a")).hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(runHolding(document, QStringLiteral("b")).foreground().color(), QColor(1, 2, 3));
    QCOMPARE(runHolding(document, QStringLiteral("c")).foreground().color(), QColor(255, 0, 0));
    // Index 3 is past the end of the table and \cf without a number selects nothing, so neither d
    // nor e gets a foreground.
    QVERIFY(!runHolding(document, QStringLiteral("d")).hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!runHolding(document, QStringLiteral("e")).hasProperty(QTextFormat::ForegroundBrush));
}

// Whatever the cut, the text shown must be a beginning of the full text; half a control word or
// escape must not show up as characters.
void TestRtfReader::everyTruncationOfTheHelpDocument()
{
    const QByteArray help = SupportTexts::HelpDocument(cardPage());
    QTextDocument complete;
    Rtf::read(help, &complete);
    // A cut can turn \pard into \par, so paragraph breaks are left out of the comparison.
    const auto withoutBreaks = [](const QTextDocument &document) {
        return document.toPlainText().remove(QLatin1Char('\n'));
    };
    const QString full = withoutBreaks(complete);

    QTextDocument document;
    // The range includes length 0, the empty input, and the full size, where the text has to match
    // as a whole.
    for (qsizetype length = 0; length <= help.size(); ++length) {
        // Copied, so that a read past the end lands outside the allocation.
        const QByteArray prefix(help.constData(), length);
        // The document is reused on purpose: if a read appended to the old content, the prefix
        // check would fail within a few rounds.
        Rtf::read(prefix, &document);
        QVERIFY2(full.startsWith(withoutBreaks(document)), qPrintable(QString::number(length)));
    }
}

void TestRtfReader::randomBytes()
{
    // Mostly the bytes that steer the reader, so that the runs reach its rarer paths.
    static const char steering[] = "{}\\\\\\'*;- 0123456789abfsucpredgl\r\n";
    // The fixed seed gives the same inputs in each run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    QTextDocument document;
    for (int round = 0; round < 3000; ++round) {
        // Lengths run from 0 to 399. The bytes start uninitialised because the loop below fills
        // all of them.
        QByteArray rtf(random.bounded(400), Qt::Uninitialized);
        for (char &byte : rtf) {
            // About one byte in four is drawn from all 256 values, the others from the steering
            // set, where the backslash is listed three times to start more control words. sizeof
            // counts the terminating NUL, hence the minus one.
            byte =
                random.bounded(4) == 0 ? char(random.bounded(256)) : steering[random.bounded(int(sizeof steering) - 1)];
        }
        // An empty document already reports one character, its final paragraph mark, which is the
        // extra 1 allowed below. The failing input is printed in hex, as it may hold unprintable
        // bytes.
        Rtf::read(rtf, &document);
        // Every character and paragraph break shown costs at least one byte of input.
        QVERIFY2(document.characterCount() <= rtf.size() + 1, rtf.toHex().constData());
    }
}

// Fonts in a QTextDocument need a GUI application object, which this macro creates.
QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"

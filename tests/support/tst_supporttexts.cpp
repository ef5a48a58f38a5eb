/*
 * Pins down, word for word, the texts that SupportTexts builds from a Settings value, and the
 * rounding that HelpScaling applies to window sizes. The tests start from one complete set of
 * settings, change single fields and compare with literal strings, so a change in wording, blanks
 * or line ends fails here. The help document is checked as raw RTF bytes, without reading it back.
 * No window or screen is involved: screen sizes are passed in as plain values.
 */
#include "HelpScaling.h"
#include "SupportTexts.h"

#include <QTest>

using SupportTexts::Settings;

// Makes Settings usable as a test data column and in QFETCH. The macro has to stand outside any
// namespace and before the first use of the type in addColumn().
Q_DECLARE_METATYPE(Settings)

namespace {

// The card page's own settings.
Settings cardPage()
{
    // The flags not set here keep their defaults, so this page uses the first card name, includes
    // the word Series and lists no cards.
    Settings settings;
    settings.CompanyName = QStringLiteral("Quarn");
    settings.CardNameA = QStringLiteral("TRX-7D");
    settings.CardNameB = QStringLiteral("TRX485/7");
    settings.CallHow = QStringLiteral("Monday to Friday, 8 a.m. to 5 p.m. Pacific time, at (555) 013-0173");
    settings.MultiPort = true;
    return settings;
}

} // namespace

// No init() is needed, as each test builds its own settings and the functions under test return
// plain values.
class TestSupportTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titles_data();
    void titles();
    void helpDocumentParagraphs_data();
    void helpDocumentParagraphs();
    void helpDocumentIsTheFixedText();
    void supportText_data();
    void supportText();
    void scaling_data();
    void scaling();
};

void TestSupportTexts::titles_data()
{
    // Each row carries whole settings and the five texts expected from them, so one row shows how
    // a single field affects all of them.
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("noCardHeader");
    QTest::addColumn<QString>("helpTitle");
    QTest::addColumn<QString>("menuEntry");
    QTest::addColumn<QString>("windowCaption");

    QTest::newRow("the card page names its card with the word Series") << cardPage() << "TRX-7D Series Settings Program"
                                                                       << "No TRX-7D Series Card Found"
                                                                       << "Quarn TRX-7D Series Settings Program"
                                                                       << "Display TRX-7D Cards Installed"
                                                                       << "TRX-7D Cards installed";

    // The menu entry and window caption do not contain the word Series to begin with, so only the
    // first three texts differ from the row above.
    Settings noSeries = cardPage();
    noSeries.bSeries = false;
    QTest::newRow("without bSeries the word Series disappears everywhere") << noSeries << "TRX-7D Settings Program"
                                                                           << "No TRX-7D Found"
                                                                           << "Quarn TRX-7D Settings Program"
                                                                           << "Display TRX-7D Cards Installed"
                                                                           << "TRX-7D Cards installed";

    // The first name is still set, so this also shows that the flag alone decides which name is
    // used and that the two are not combined.
    Settings nameB = cardPage();
    nameB.UseCardNameB = true;
    QTest::newRow("UseCardNameB puts the second name in every text") << nameB << "TRX485/7 Series Settings Program"
                                                                     << "No TRX485/7 Series Card Found"
                                                                     << "Quarn TRX485/7 Series Settings Program"
                                                                     << "Display TRX485/7 Cards Installed"
                                                                     << "TRX485/7 Cards installed";

    // The blanks between the parts stay when the parts are empty: the help title starts with two,
    // one after the company and one after the card name.
    QTest::newRow("empty settings leave only the fixed words") << Settings() << " Series Settings Program"
                                                               << "No  Series Card Found"
                                                               << "  Series Settings Program"
                                                               << "Display  Cards Installed"
                                                               << " Cards installed";
}

void TestSupportTexts::titles()
{
    QFETCH(Settings, settings);
    QFETCH(QString, header);
    QFETCH(QString, noCardHeader);
    QFETCH(QString, helpTitle);
    QFETCH(QString, menuEntry);
    QFETCH(QString, windowCaption);

    QCOMPARE(SupportTexts::SettingsTitle(settings), header);
    QCOMPARE(SupportTexts::NoCardTitle(settings), noCardHeader);
    QCOMPARE(SupportTexts::DisplayCardsCaption(settings), menuEntry);
    QCOMPARE(SupportTexts::CardsWindowCaption(settings), windowCaption);

    // The help title has no function of its own here, so it is looked for inside the document,
    // together with the control words around it. Plain Latin-1 is enough because these names
    // contain nothing that would be escaped.
    const QByteArray expectedTitleLine = "\\cf0\r\n{\\b " + helpTitle.toLatin1() + "}\\par\\par\\fs24\r\n";
    QVERIFY2(SupportTexts::HelpDocument(settings).contains(expectedTitleLine), qPrintable(helpTitle));
}

void TestSupportTexts::helpDocumentParagraphs_data()
{
    QTest::addColumn<bool>("multiPort");
    QTest::addColumn<bool>("listsCards");

    QTest::newRow("the card page has the note and no installed-cards paragraph") << true << false;
    QTest::newRow("a single-port card has no note") << false << false;
    QTest::newRow("a host that lists cards gets the installed-cards paragraph") << true << true;
    // The two flags are independent, and the four rows cover all their combinations.
    QTest::newRow("both optional paragraphs can be absent together") << false << true;
}

void TestSupportTexts::helpDocumentParagraphs()
{
    QFETCH(bool, multiPort);
    QFETCH(bool, listsCards);

    Settings settings = cardPage();
    settings.MultiPort = multiPort;
    settings.ListsCards = listsCards;
    const QByteArray help = SupportTexts::HelpDocument(settings);

    // Two blanks follow \emdash: the first ends the control word and the second is the visible
    // one.
    const QByteArray note =
        "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration options "
        "for each port are handled identically; this program only shows the setup once, but you need to perform "
        "this setup for each group of options on your device.\\par\\par\r\n";
    const QByteArray cards = "To see a list of TRX-7D cards installed, click \"Display TRX-7D Cards Installed\" "
                             "under the File menu.\\par\\par\r\n";
    // Comparing contains() with the flag checks presence and absence with the same line.
    QCOMPARE(help.contains(note), multiPort);
    QCOMPARE(help.contains(cards), listsCards);
    // Fixes the order too: after the last common paragraph come the note, then the cards
    // paragraph, then the closing brace, with nothing between them. With both flags off, the brace
    // follows directly.
    QVERIFY(help.endsWith("desire.\\par\\par\r\n" + (multiPort ? note : QByteArray()) +
                          (listsCards ? cards : QByteArray()) + "}"));
}

void TestSupportTexts::helpDocumentIsTheFixedText()
{
    // The adjacent literals join without any separator, so the only line ends in the expected
    // bytes are the written \r\n. The colour table has no empty first entry, which makes \cf0 the
    // dark grey and not an automatic colour.
    const QByteArray expected =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
        "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;\\red255\\green64"
        "\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n"
        "{\\b Quarn TRX-7D Series Settings Program}\\par\\par\\fs24\r\n"
        "This program will help you configure the option jumpers and settings associated with this product. You "
        "should have the product in-hand when first using this program.\\par\\par\r\n"
        "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
        "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and optional "
        "features of the product family.\\par\\par\r\n"
        "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
        "controlling the hardware device. Run this settings program again once the card is installed. Repeat the "
        "{\\cf1 setup circles} (using the same settings) to configure this program, then perform the {\\cf3 "
        "calibration circles}.\\par\\par\r\n"
        "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, {\\cf2 "
        "features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can "
        "have all or as many of these popups onscreen at the same time as you desire.\\par\\par\r\n"
        "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration options "
        "for each port are handled identically; this program only shows the setup once, but you need to perform "
        "this setup for each group of options on your device.\\par\\par\r\n"
        "}";
    // With both sides as QByteArray the comparison is byte for byte, so even a change that would
    // display the same, such as another order of control words, fails.
    QCOMPARE(SupportTexts::HelpDocument(cardPage()), expected);
}

void TestSupportTexts::supportText_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("callHow");
    QTest::addColumn<QString>("middle");

    QTest::newRow("the card page's support line is named in the sentence")
        << "Quarn"
        << "Monday to Friday, 8 a.m. to 5 p.m. Pacific time, at (555) 013-0173"
        << "You can call us Monday to Friday, 8 a.m. to 5 p.m. Pacific time, at (555) 013-0173 for any of your "
           "product questions.";
    // The sentence has a blank on each side of the inserted text, and both remain when that text
    // is empty.
    QTest::newRow("an empty CallHow leaves two blanks") << "Quarn"
                                                        << ""
                                                        << "You can call us  for any of your product questions.";
}

void TestSupportTexts::supportText()
{
    QFETCH(QString, company);
    QFETCH(QString, callHow);
    QFETCH(QString, middle);

    Settings settings = cardPage();
    settings.CompanyName = company;
    settings.CallHow = callHow;
    // The company name goes in twice, once in each paragraph, and \r\n\r\n separates the two. The
    // result is plain text and contains no RTF control words.
    const QString expected =
        "There are several ways to get technical support. First and fastest is to skim the relevant sections of "
        "the manual. However, some questions require personal assistance, and " +
        company + " stands ready to provide that help. " + middle +
        "\r\n\r\nIn order to provide the best and fastest support possible, we ask that you be at your computer "
        "when you call, and have the " +
        company + " product manual and Trelvix CD at hand.";
    QCOMPARE(SupportTexts::SupportText(settings), expected);
}

void TestSupportTexts::scaling_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<QSize>("client");

    // The designed size used by most rows. In the rows below, the expected factor equals the
    // screen width divided by 800, but is never less than 1.
    const QSize help(305, 138);
    QTest::newRow("an 800 x 600 screen keeps the designed size") << QSize(800, 600) << help << QSize(305, 138);
    // 640 / 800 would be 0.8, which is raised to 1.
    QTest::newRow("a smaller screen never shrinks the window") << QSize(640, 480) << help << QSize(305, 138);
    // 1024 / 800 = 1.28, so 305 becomes 390.4 and rounds down to 390, while 138 becomes 176.64 and
    // rounds up to 177.
    QTest::newRow("1024 x 768 scales by 1.28 and rounds 390.4 and 176.64")
        << QSize(1024, 768) << help << QSize(390, 177);
    QTest::newRow("1920 x 1080 scales by 2.4 and rounds 331.2 down") << QSize(1920, 1080) << help << QSize(732, 331);
    QTest::newRow("a tall narrow screen is limited by its width, 1.5") << QSize(1200, 1800) << help << QSize(458, 207);
    // 2000 / 800 = 2.5 and 305 * 2.5 = 762.5. Rounding halves upwards would give 763, so this row
    // tells the two rules apart.
    QTest::newRow("halves go to the even neighbour: 762.5 down to 762") << QSize(2000, 1125) << help << QSize(762, 345);
    // With 1.5, 305 gives 457.5 and 139 gives 208.5. One goes up to 458 and the other down to 208,
    // which rules out both always rounding halves up and always rounding them down.
    QTest::newRow("halves go to the even neighbour: 457.5 up, 208.5 down")
        << QSize(1200, 1800) << QSize(305, 139) << QSize(458, 208);
}

void TestSupportTexts::scaling()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, designed);
    QFETCH(QSize, client);
    // Factor and scaling are tested as a pair, so a row fixes only the final size and not the
    // intermediate factor.
    QCOMPARE(HelpScaling::Scaled(designed, HelpScaling::Factor(screen)), client);
}

// This variant creates no application object, so the code tested here must not depend on one.
QTEST_APPLESS_MAIN(TestSupportTexts)
#include "tst_supporttexts.moc"

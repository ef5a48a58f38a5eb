/*
 * Builds captions, messages and the help document as fresh strings from the arguments alone,
 * keeping no state, so calls may come in any order. The titles are joined from shared pieces:
 * CardName picks the name, and SeriesWord adds its word or nothing. HelpDocument alone returns RTF
 * and therefore escapes the settings it inserts; the other results are plain text and take them as
 * they are.
 */
#include "SupportTexts.h"

#include "RtfReader.h"

namespace SupportTexts {

// The flag alone decides: an empty chosen name stays empty and does not fall back to the other
// one.
QString CardName(const Settings &settings)
{
    return settings.UseCardNameB ? settings.CardNameB : settings.CardNameA;
}

// The word carries its own leading space, so callers join it directly and no double space is left
// when bSeries is off.
QString SeriesWord(const Settings &settings)
{
    return settings.bSeries ? QStringLiteral(" Series") : QString();
}

QString SettingsTitle(const Settings &settings)
{
    return CardName(settings) + SeriesWord(settings) + QStringLiteral(" Settings Program");
}

// SeriesWord does not fit here because "Card" comes and goes with "Series": with bSeries off,
// TRX-7D gives "No TRX-7D Found".
QString NoCardTitle(const Settings &settings)
{
    return QStringLiteral("No ") + CardName(settings) +
           (settings.bSeries ? QStringLiteral(" Series Card") : QString()) + QStringLiteral(" Found");
}

QString NoDriverTitle(const Settings &settings)
{
    return CardName(settings) + SeriesWord(settings) + QStringLiteral(" Driver Not Found");
}

QString NoDriverText(const QString &libraryFileName)
{
    return QStringLiteral("The driver library %1 is missing or incomplete, so the installed cards cannot be "
                          "listed. Install the card's driver and run this program again.")
        .arg(libraryFileName);
}

// Both counts have the same type, so swapping them would compile and misreport. With 300 and 256
// the text says 300 cards reported, the first 256 listed. The comparison is left to the caller.
QString CardsCutText(qint32 reported, qint32 listed)
{
    return QStringLiteral("The driver reports %1 cards; only the first %2 are listed.").arg(reported).arg(listed);
}

QString DisplayCardsCaption(const Settings &settings)
{
    return QStringLiteral("Display ") + CardName(settings) + QStringLiteral(" Cards Installed");
}

QString CardsWindowCaption(const Settings &settings)
{
    return CardName(settings) + QStringLiteral(" Cards installed");
}

QByteArray HelpDocument(const Settings &settings)
{
    // Escaped once for all the uses below, which must insert it unchanged; a second escape would
    // show up as stray marks in the name.
    const QByteArray card = Rtf::escape(CardName(settings));
    // Colours count from 0 here, since no empty entry opens the table: \cf0 is dark grey, \cf1
    // yellow, \cf2 blue and \cf3 red. Reordering them would break the circle descriptions. Sizes
    // are in half points, so \fs32 is 16 points. The bold title group opened at the end is closed
    // after "Settings Program", and the document's own group by the last append.
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
        "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
        "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
    rtf += Rtf::escape(settings.CompanyName) + ' ' + card + Rtf::escape(SeriesWord(settings));
    rtf += " Settings Program}\\par\\par\\fs24\r\n"
           "This program will help you configure the option jumpers and settings associated with this product. "
           "You should have the product in-hand when first using this program.\\par\\par\r\n"
           "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
           "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and optional "
           "features of the product family.\\par\\par\r\n"
           "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
           "controlling the hardware device. Run this settings program again once the card is installed. "
           "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
           "{\\cf3 calibration circles}.\\par\\par\r\n"
           "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
           "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. "
           "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par\r\n";
    if (settings.MultiPort) {
        rtf += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration "
               "options for each port are handled identically; this program only shows the setup once, but you "
               "need to perform this setup for each group of options on your device.\\par\\par\r\n";
    }
    // The quoted menu entry repeats the wording of DisplayCardsCaption, so the two must change
    // together.
    if (settings.ListsCards) {
        rtf += "To see a list of " + card + " cards installed, click \"Display " + card +
               " Cards Installed\" under the File menu.\\par\\par\r\n";
    }
    rtf += '}';
    return rtf;
}

// CallHow lands between "You can call us " and " for any", so it has to read as a phrase there,
// without spaces of its own at either end.
QString SupportText(const Settings &settings)
{
    return QStringLiteral("There are several ways to get technical support. First and fastest is to skim the "
                          "relevant sections of the manual. However, some questions require personal assistance, "
                          "and ") +
           settings.CompanyName + QStringLiteral(" stands ready to provide that help. You can call us ") +
           settings.CallHow +
           QStringLiteral(" for any of your product questions.\r\n\r\nIn order to provide the best and fastest "
                          "support possible, we ask that you be at your computer when you call, and have the ") +
           settings.CompanyName + QStringLiteral(" product manual and Trelvix CD at hand.");
}

} // namespace SupportTexts

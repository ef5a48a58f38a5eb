#pragma once

#include <QByteArray>
#include <QString>

// The texts of the support component, built from its settings alone so that they can be
// checked without any window.
namespace SupportTexts {

struct Settings
{
    QString CompanyName;
    QString CardNameA;
    QString CardNameB;
    QString CallHow;
    bool UseCardNameB = false;
    bool MultiPort = false;
    bool bSeries = true;
    // The host lists installed cards, so the help tells where to find that list.
    bool ListsCards = false;
};

// Shown in the installed-cards window when no card answered.
inline const QString NoCardFound = QStringLiteral("No Card Found");

QString CardName(const Settings &settings);
QString SeriesWord(const Settings &settings);

// The header strip: "TRX-7D Series Settings Program".
QString SettingsTitle(const Settings &settings);
// The header strip when no card was found: "No TRX-7D Series Card Found".
QString NoCardTitle(const Settings &settings);
// The header strip when the driver library could not be bound.
QString NoDriverTitle(const Settings &settings);
// The installed-cards window's text when the driver library could not be bound.
QString NoDriverText(const QString &libraryFileName);
// The installed-cards window's last line when the driver reports more cards than are listed.
QString CardsCutText(qint32 reported, qint32 listed);

// The File-menu entry and the caption of the installed-cards window.
QString DisplayCardsCaption(const Settings &settings);
QString CardsWindowCaption(const Settings &settings);

// The help window's document, as RTF. Settings are escaped into it.
QByteArray HelpDocument(const Settings &settings);

// The technical-support window's text, lines broken by CR LF.
QString SupportText(const Settings &settings);

} // namespace SupportTexts

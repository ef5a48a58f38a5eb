#pragma once

#include <QString>
#include <QStringList>

// What the end-to-end programs look for on the screen: the program's window captions and the
// options of its Settings menu, as a user reads them.
namespace PageCaptions {

inline const QString Main = QStringLiteral("Setup");
inline const QString Help = QStringLiteral("Instructions for Settings utility");
inline const QString Support = QStringLiteral("Technical Support");
inline const QString FirstOption = QStringLiteral("Communication Protocol");

// The options in the order of the Settings menu, which is the order of the walk.
inline const QStringList Options = {QStringLiteral("Communication Protocol"),
                                    QStringLiteral("Auto RTS"),
                                    QStringLiteral("Echo"),
                                    QStringLiteral("Bias"),
                                    QStringLiteral("Port Termination"),
                                    QStringLiteral("IRQ Level"),
                                    QStringLiteral("Base Address")};
// Each option's underlined letter in the Settings menu.
inline const QStringList Mnemonics = {QStringLiteral("c"), QStringLiteral("r"), QStringLiteral("e"),
                                      QStringLiteral("b"), QStringLiteral("p"), QStringLiteral("i"),
                                      QStringLiteral("a")};

} // namespace PageCaptions

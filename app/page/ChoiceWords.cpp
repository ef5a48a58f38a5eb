#include "ChoiceWords.h"

#include "BaseAddressEntry.h"
#include "JumperGrid.h"

#include <QStringList>

#include <algorithm>

namespace ChoiceWords {

QString protocol(CardRules::Shunt shunt)
{
    switch (shunt) {
    case CardRules::Shunt::Left:
        return QStringLiteral("All five jumpers on their 232 pin pair (left)");
    case CardRules::Shunt::Right:
        return QStringLiteral("All five jumpers on their 422 pin pair (right)");
    case CardRules::Shunt::Open:
        break;
    }
    return QStringLiteral("No jumper installed");
}

QString irq(const CardRules::IrqRow &row)
{
    QStringList words;
    for (int level = 1; level <= CardRules::IrqLevelCount; ++level) {
        if (row[level] == CardRules::Shunt::Open)
            continue;
        words << QStringLiteral("%1 on its %2 pair")
                     .arg(JumperGrid::irqLine(level))
                     .arg(row[level] == CardRules::Shunt::Right ? QLatin1Char('A') : QLatin1Char('B'));
    }
    words << (words.isEmpty() ? QStringLiteral("every jumper open") : QStringLiteral("all others open"));
    return QStringLiteral("IRQ jumpers: ") + words.join(QStringLiteral(", "));
}

QString pinJumpers(const QList<PageChoices::PinJumper> &jumpers)
{
    QList<PageChoices::PinJumper> sorted = jumpers;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.place.y() < b.place.y(); });
    QStringList words;
    for (const PageChoices::PinJumper &jumper : sorted)
        words << jumper.pin + (jumper.closed ? QStringLiteral(" closed") : QStringLiteral(" open"));
    return words.join(QStringLiteral(", "));
}

QString addressWarning(const QString &typed, quint32 switchValue, const QString &switchAddress)
{
    const QString text = typed.trimmed();
    bool number = false;
    const uint value = text.toUInt(&number, 16);
    if (number && value == switchValue && value % 8 == 0 && value >= uint(BaseAddressEntry::LowestAddress) &&
        value <= uint(BaseAddressEntry::HighestAddress))
        return QString();
    return QStringLiteral("the address field holds \"%1\", which is not a valid address (a multiple of 8 from "
                          "100 to 3F0 hex); the switch is drawn for %2 hex.")
        .arg(text, switchAddress);
}

} // namespace ChoiceWords

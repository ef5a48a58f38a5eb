#include "ThisComputer.h"

#include "StandardPcMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ThisComputer {

namespace {

// Far more than either file holds on any computer; a stand-in folder cannot make the program read more.
constexpr qint64 MaxFileSize = 1 << 20;

QString readFile(const QString &path)
{
    // /proc's files are regular files of size 0; a pipe or a device standing in for one could block.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.read(MaxFileSize));
}

QList<Claim> claimsOf(const QString &ioports)
{
    static const QRegularExpression line(QStringLiteral("^( *)(([0-9a-fA-F]+)-([0-9a-fA-F]+))\\s*:\\s*(.*)$"));
    QList<Claim> claims;
    for (const QString &text : ioports.split(u'\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        bool firstRead = false;
        bool lastRead = false;
        const uint first = match.captured(3).toUInt(&firstRead, 16);
        const uint last = match.captured(4).toUInt(&lastRead, 16);
        if (firstRead && lastRead && first <= last)
            claims.append({int(match.capturedLength(1)), first, last, match.captured(2), match.captured(5).trimmed()});
    }
    return claims;
}

// Each line: the interrupt's number, the counts per processor, the interrupt controller's
// columns, then the handlers, set off by two blanks or more.
QHash<int, QString> handlersOf(const QString &interrupts)
{
    static const QRegularExpression line(QStringLiteral("^\\s*(\\d+):(.*)$"));
    static const QRegularExpression counts(QStringLiteral("^(\\s+\\d+)+(?=\\s|$)"));
    static const QRegularExpression columns(QStringLiteral("\\s{2,}"));
    // What a line shows when the interrupt has no handler: its number on the controller and its type.
    static const QRegularExpression controllerOnly(QStringLiteral("^\\d+-\\S+$|^(Edge|Level)$"));
    QHash<int, QString> handlers;
    for (const QString &text : interrupts.split(u'\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        QString rest = match.captured(2);
        rest.remove(counts);
        const QStringList parts = rest.trimmed().split(columns);
        if (parts.size() >= 2 && !controllerOnly.match(parts.last()).hasMatch())
            handlers.insert(match.captured(1).toInt(), parts.last());
    }
    return handlers;
}

} // namespace

QString root()
{
#ifdef Q_OS_LINUX
    const QString stand = qEnvironmentVariable(RootVariable);
    return stand.isEmpty() ? QStringLiteral("/proc") : stand;
#else
    return {};
#endif
}

Listing parse(const QString &ioports, const QString &interrupts)
{
    return {claimsOf(ioports), handlersOf(interrupts)};
}

Listing read(const QString &root)
{
    if (root.isEmpty())
        return {};
    const QDir folder(root);
    return parse(readFile(folder.filePath(QStringLiteral("ioports"))),
                 readFile(folder.filePath(QStringLiteral("interrupts"))));
}

QStringList addressUses(const Listing &listing, int first, int last)
{
    const QList<Claim> &claims = listing.claims;
    const auto overlaps = [&](const Claim &claim) {
        return first <= last && claim.first <= uint(last) && uint(first) <= claim.last;
    };
    QStringList uses;
    for (qsizetype i = 0; i < claims.size(); ++i) {
        const Claim &claim = claims.at(i);
        if (!overlaps(claim) || claim.name.startsWith(QLatin1String("PCI Bus")))
            continue;
        // Its sub-ranges follow it, indented deeper.
        bool subRangeOverlaps = false;
        for (qsizetype j = i + 1; j < claims.size() && claims.at(j).depth > claim.depth; ++j)
            subRangeOverlaps = subRangeOverlaps || overlaps(claims.at(j));
        const QString use = QStringLiteral("%1 is used by %2").arg(claim.range, claim.name);
        if (!subRangeOverlaps && !uses.contains(use))
            uses << use;
    }
    return uses;
}

QString irqUsers(const Listing &listing, int irq)
{
    return listing.handlers.value(irq);
}

QString caveat()
{
    return QStringLiteral("This is what Linux lists on the computer this program runs on; a card without a driver "
                          "(this one too) does not show there.");
}

QStringList addressNotes(const Listing &listing, int base)
{
    QStringList notes;
    for (const QString &use : addressUses(listing, base, base + StandardPcMap::BlockSize - 1))
        notes << QStringLiteral("On this computer %1.").arg(use);
    return notes;
}

QStringList irqNotes(const Listing &listing, int line)
{
    if (line <= 0)
        return {};
    // On the AT bus the card's IRQ 2 line arrives as IRQ 9.
    const int irq = line == 2 ? 9 : line;
    const QString users = irqUsers(listing, irq);
    if (users.isEmpty())
        return {};
    const QString which =
        line == 2 ? QStringLiteral("IRQ 9 (where the card's IRQ 2 arrives)") : QStringLiteral("IRQ %1").arg(line);
    return {QStringLiteral("On this computer %1 is used by %2.").arg(which, users)};
}

} // namespace ThisComputer

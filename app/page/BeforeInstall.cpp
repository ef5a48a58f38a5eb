#include "BeforeInstall.h"

#include "StandardPcMap.h"

namespace BeforeInstall {

namespace {

QStringList withCaveat(QStringList thisComputer)
{
    if (!thisComputer.isEmpty())
        thisComputer << ThisComputer::caveat();
    return thisComputer;
}

} // namespace

QStringList addressNotes(int base, const ThisComputer::Listing &listing)
{
    return StandardPcMap::addressNotes(base) + withCaveat(ThisComputer::addressNotes(listing, base));
}

QStringList irqNotes(int line, const ThisComputer::Listing &listing)
{
    return StandardPcMap::irqNotes(line) + withCaveat(ThisComputer::irqNotes(listing, line));
}

QStringList notes(int base, const QList<int> &lines, const ThisComputer::Listing &listing)
{
    QStringList map = StandardPcMap::addressNotes(base);
    QStringList thisComputer = ThisComputer::addressNotes(listing, base);
    for (int line : lines) {
        map << StandardPcMap::irqNotes(line);
        thisComputer << ThisComputer::irqNotes(listing, line);
    }
    map.removeDuplicates();
    thisComputer.removeDuplicates();
    return map + withCaveat(thisComputer);
}

} // namespace BeforeInstall

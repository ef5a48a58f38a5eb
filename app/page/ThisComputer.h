#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What the computer this program runs on already uses, as Linux lists it in /proc/ioports and
// /proc/interrupts: the I/O ranges and interrupts its drivers have claimed. Only devices with a
// driver are listed, so a card without one (the card being set up, or an old card nobody
// installed a driver for) does not show there; and it describes this computer, which need not be
// the one the card goes into. Other systems have no such files, and nothing is read there.
namespace ThisComputer {

// The environment variable that names a folder standing in for /proc (tests use sample files).
inline constexpr char RootVariable[] = "SETUP_PROC_ROOT";

// The folder the files are read from: $SETUP_PROC_ROOT where it is set, else /proc, on Linux;
// empty, so that nothing is read, on other systems.
QString root();

// A range /proc/ioports lists, as the file writes it: "0300-031f" and "eth1". A sub-range follows
// the range it belongs to, indented deeper.
struct Claim
{
    int depth;
    uint first;
    uint last;
    QString range;
    QString name;
};

// What the two files list, read once: the claims of I/O ranges in the file's order, and each
// interrupt's handlers by its number ("ttyS0", "ehci_hcd:usb1, uhci_hcd:usb2"). Nothing of a file
// that is missing, not a regular file or unreadable.
struct Listing
{
    QList<Claim> claims;
    QHash<int, QString> handlers;

    bool isEmpty() const { return claims.isEmpty() && handlers.isEmpty(); }
};

// The listing of the two files' text.
Listing parse(const QString &ioports, const QString &interrupts);
// Reads both files from `root` once, read-only; an empty root reads nothing.
Listing read(const QString &root);

// The claims that share an address with `first` to `last`, each as the file writes it: "0300-031f
// is used by eth1". A claim whose sub-ranges are listed counts through the one sub-range that
// shares the address; a PCI bus's window is the bus's address space, not a device's, and never
// counts.
QStringList addressUses(const Listing &listing, int first, int last);
// Who the listing names on interrupt `irq`; empty where it names nobody.
QString irqUsers(const Listing &listing, int irq);

// The notes on a card at `base` (its block of eight addresses) and on a card on IRQ `line` (as
// the card's jumpers name it: an AT-class PC sees IRQ 2 as IRQ 9): "On this computer 0300-031f
// is used by eth1.". None where the listing names nothing there.
QStringList addressNotes(const Listing &listing, int base);
QStringList irqNotes(const Listing &listing, int line);

// Said once after this computer's notes: what they describe, and what they cannot show.
QString caveat();

} // namespace ThisComputer

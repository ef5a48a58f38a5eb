#pragma once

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

// The two files' text, each empty where it is missing, not a regular file or unreadable.
struct Listing
{
    QString ioports;
    QString interrupts;

    bool isEmpty() const { return ioports.isEmpty() && interrupts.isEmpty(); }
};

// Reads both files from `root` once, read-only; an empty root reads nothing.
Listing read(const QString &root);

// The claims of /proc/ioports text that share an address with `first` to `last`, each as the
// file writes it: "0300-031f is used by eth1". A claim whose sub-ranges are listed counts through
// the one sub-range that shares the address; a PCI bus's window is the bus's address space, not a
// device's, and never counts.
QStringList addressUses(const QString &ioports, int first, int last);
// Who /proc/interrupts text lists on interrupt `irq`: "ttyS0", or "ehci_hcd:usb1, uhci_hcd:usb2".
QString irqUsers(const QString &interrupts, int irq);

// The notes on a card at `base` (its block of eight addresses) and on a card on IRQ `line` (as
// the card's jumpers name it: an AT-class PC sees IRQ 2 as IRQ 9): "On this computer 0300-031f
// is used by eth1.". None where the listing names nothing there.
QStringList addressNotes(const Listing &listing, int base);
QStringList irqNotes(const Listing &listing, int line);

// Said once after this computer's notes: what they describe, and what they cannot show.
QString caveat();

} // namespace ThisComputer

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Where a PC usually has something of its own: the I/O address ranges and interrupts that its
// serial and printer ports, disk controllers, video and common add-in cards take. A card set to
// one of them clashes with that device, which shows only later as a port that does not answer or
// a device that stops; the notes say which device it is and what to do, in plain sentences.
namespace StandardPcMap {

// The card decodes eight addresses from its base: the block its address switch sets.
constexpr int BlockSize = 8;

// Who has a range or an interrupt, which decides what the user is told to do about it.
enum class Holder {
    // A device of most PCs that the BIOS set-up can switch off (COM1, LPT1, the floppy controller).
    BiosDevice,
    // A port some PCs have (COM3, LPT2): free where the PC has none.
    OptionalPort,
    // An add-in card many PCs have (sound, network).
    AddInCard,
    // What every PC has there (video).
    EveryPc,
    // IRQ 2, which an AT-class PC passes on as IRQ 9.
    Cascade,
};

struct Range
{
    int first;
    int last;
    Holder holder;
    // What has the range, as the note names it: "second serial port (COM2)".
    const char *what;
    // How the note's advice names it: "COM2", "the floppy controller", "a sound card".
    const char *name;
};

struct Interrupt
{
    int line;
    Holder holder;
    const char *what;
    const char *name;
};

// The map, in ascending order of the first address and of the line.
const std::vector<Range> &ranges();
const std::vector<Interrupt> &interrupts();

// The lines from IRQ10 on are wired to the second, 16-bit part of the slot's edge connector.
constexpr int FirstSixteenBitLine = 10;

// "2F8–2FF": a range as the notes write it.
QString rangeText(int first, int last);

// What a card at `base` clashes with: a note for every range of the map that shares an
// address with the block from `base` to `base` + 7, lowest range first.
QStringList addressNotes(int base);
// The note on a range or an interrupt of the map, in the words of its holder's kind.
QString note(const Range &range);
QString note(const Interrupt &interrupt);

// What choosing interrupt line `line` means: the note of the map's row for it, if any, then for
// lines 10 to 15 that they reach the card only through the 16-bit part of its slot. None for 0.
QStringList irqNotes(int line);

// The interrupt line an IRQ list's item names: 7 for "IRQ7"; 0 for "None" or any other text.
int irqLineOf(const QString &choice);

} // namespace StandardPcMap

#include "StandardPcMap.h"

#include <QRegularExpression>

namespace StandardPcMap {

const std::vector<Range> &ranges()
{
    static const std::vector<Range> map = {
        {0x170, 0x177, Holder::BiosDevice, "secondary hard disk controller (IDE)", "the secondary IDE channel"},
        {0x1F0, 0x1F7, Holder::BiosDevice, "primary hard disk controller (IDE)", "the primary IDE channel"},
        {0x200, 0x207, Holder::AddInCard, "game (joystick) ports", "a game port"},
        {0x220, 0x22F, Holder::AddInCard, "sound cards", "a sound card"},
        {0x278, 0x27F, Holder::OptionalPort, "second printer port (LPT2)", "LPT2"},
        {0x2E8, 0x2EF, Holder::OptionalPort, "fourth serial port (COM4)", "COM4"},
        {0x2F8, 0x2FF, Holder::BiosDevice, "second serial port (COM2)", "COM2"},
        {0x300, 0x31F, Holder::AddInCard, "network cards", "a network card"},
        {0x330, 0x331, Holder::AddInCard, "the MIDI ports of sound cards", "a sound card"},
        {0x378, 0x37F, Holder::BiosDevice, "printer port (LPT1)", "LPT1"},
        {0x3B0, 0x3DF, Holder::EveryPc, "video adapter", ""},
        {0x3BC, 0x3BF, Holder::OptionalPort, "printer port on its monochrome display adapter", "such port"},
        {0x3E8, 0x3EF, Holder::OptionalPort, "third serial port (COM3)", "COM3"},
        {0x3F0, 0x3F7, Holder::BiosDevice, "floppy disk controller", "the floppy controller"},
        {0x3F8, 0x3FF, Holder::BiosDevice, "first serial port (COM1)", "COM1"},
    };
    return map;
}

const std::vector<Interrupt> &interrupts()
{
    static const std::vector<Interrupt> map = {
        {2, Holder::Cascade, "ACPI or another device", ""},
        {3, Holder::BiosDevice, "second serial port (COM2)", "COM2"},
        {4, Holder::BiosDevice, "first serial port (COM1)", "COM1"},
        {5, Holder::AddInCard, "sound cards and second printer ports (LPT2)", "a sound card or LPT2"},
        {6, Holder::BiosDevice, "floppy disk controller", "the floppy controller"},
        {7, Holder::BiosDevice, "printer port (LPT1)", "LPT1"},
        {12, Holder::BiosDevice, "PS/2 mouse port", "the PS/2 mouse port"},
        {14, Holder::BiosDevice, "primary hard disk controller (IDE)", "the primary IDE channel"},
        {15, Holder::BiosDevice, "secondary hard disk controller (IDE)", "the secondary IDE channel"},
    };
    return map;
}

QString rangeText(int first, int last)
{
    return QStringLiteral("%1\u2013%2").arg(first, 0, 16).arg(last, 0, 16).toUpper();
}

QString note(const Range &range)
{
    const QString where = rangeText(range.first, range.last);
    const QString what = QLatin1String(range.what);
    const QString name = QLatin1String(range.name);
    switch (range.holder) {
    case Holder::BiosDevice:
        return QStringLiteral("%1: most PCs have their %2 here. Choose another address unless %3 is switched off "
                              "in the BIOS.")
            .arg(where, what, name);
    case Holder::OptionalPort:
        return QStringLiteral("%1: a PC with a %2 has it here. Choose another address unless this PC has no %3.")
            .arg(where, what, name);
    case Holder::AddInCard:
        return QStringLiteral("%1: %2 often use this range. Choose another address if this PC has %3.")
            .arg(where, what, name);
    case Holder::EveryPc:
    case Holder::Cascade:
        break;
    }
    return QStringLiteral("%1: every PC's %2 answers here. Choose another address.").arg(where, what);
}

QString note(const Interrupt &interrupt)
{
    const QString line = QString::number(interrupt.line);
    const QString what = QLatin1String(interrupt.what);
    const QString name = QLatin1String(interrupt.name);
    switch (interrupt.holder) {
    case Holder::BiosDevice:
        return QStringLiteral("IRQ %1: most PCs give it to their %2. Choose another IRQ unless %3 is switched off "
                              "in the BIOS.")
            .arg(line, what, name);
    case Holder::OptionalPort:
        return QStringLiteral("IRQ %1: a PC with a %2 gives it this IRQ. Choose another IRQ unless this PC has no %3.")
            .arg(line, what, name);
    case Holder::AddInCard:
        return QStringLiteral("IRQ %1: %2 often use it. Choose another IRQ if this PC has %3.").arg(line, what, name);
    case Holder::EveryPc:
        return QStringLiteral("IRQ %1: every PC's %2 uses it. Choose another IRQ.").arg(line, what);
    case Holder::Cascade:
        break;
    }
    return QStringLiteral("IRQ %1: an AT-class PC passes it on as IRQ 9, which it often gives to %2. Choose another "
                          "IRQ unless IRQ 9 is free on this PC.")
        .arg(line, what);
}

QStringList addressNotes(int base)
{
    QStringList notes;
    for (const Range &range : ranges()) {
        if (range.first <= base + BlockSize - 1 && base <= range.last)
            notes << note(range);
    }
    return notes;
}

QStringList irqNotes(int line)
{
    QStringList notes;
    for (const Interrupt &interrupt : interrupts()) {
        if (interrupt.line == line)
            notes << note(interrupt);
    }
    if (line >= FirstSixteenBitLine)
        notes << QStringLiteral("IRQ %1 reaches the card only through the 16-bit part of its slot. Put the card in "
                                "a 16-bit slot (the one with a second, short connector), not an 8-bit one.")
                     .arg(line);
    return notes;
}

int irqLineOf(const QString &choice)
{
    static const QRegularExpression level(QStringLiteral("^IRQ\\s*(\\d{1,2})$"));
    const QRegularExpressionMatch match = level.match(choice.trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace StandardPcMap

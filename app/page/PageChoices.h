#pragma once

#include "CardRules.h"
#include "Orientation.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// What the card page is set to: each option's choice and how every jumper and the address switch
// must stand for it, with the captions printed beside them on the card. The page produces it;
// the setup sheet, the screen-reader texts and the tests read it. An option whose panel was never
// opened reads as the state it shows when it first opens: the card as shipped.
struct PageChoices
{
    // One port's setting of an option, or that of both ports where they share it.
    struct Setting
    {
        QString ports; // "Ports A and B", "Port A", ...
        QString value; // as the option's list names it: "RS-232", "IRQ5"
    };

    // A caption printed on the card beside an option's jumpers or switch.
    struct Caption
    {
        QString text;
        QRect place; // in its panel's pixels
        Qt::Alignment alignment;
        QFont font;
    };

    // A two-pin jumper as the choices require it: closed or open.
    struct PinJumper
    {
        QString name;    // the page's object name: "AutoJumper"
        QString pin;     // the caption beside it on the card: "AUTO"
        QString caption; // what a screen reader calls it: "Auto jumper"
        QRect place;
        Orientation::TOrientationType orientation = Orientation::otUp;
        bool closed = false;
    };

    // The address switch as the choices require it.
    struct AddressSwitch
    {
        QString caption;
        QRect place;
        Orientation::TOrientationType orientation = Orientation::otUp;
        int switches = 0;
        QColor color;
        bool onIsOne = false;
        bool leftToRight = false;
        QString address;   // the hex address it is set to: "200"
        QString positions; // each switch's position, in words
    };

    enum class Drawing { None, ProtocolColumn, IrqRow, PinJumpers, AddressSwitch };

    struct Option
    {
        QString panel; // the object name of the option's panel: "IRQPanel"
        QString name;  // "COM Protocol"
        QList<Setting> settings;
        // Whether the choice differs from the card as shipped.
        bool changed = false;
        // Where the option sits in the board picture, in its own pixels.
        QList<QRect> sites;
        // What the card shows of the option, and the captions beside it.
        Drawing drawing = Drawing::None;
        QList<PinJumper> pinJumpers; // top to bottom
        QList<Caption> captions;
        // How the jumpers or the switch must stand, in words.
        QString positions;
        // Why the card cannot work so, or what the page holds that the drawing does not show.
        QString warning;
    };

    QString cardName;
    // In the order of the Settings menu.
    QList<Option> options;
    // The protocol column and the IRQ row as the choices require them.
    CardRules::Shunt protocolShunt = CardRules::Shunt::Right;
    CardRules::IrqRow irqRow{};
    AddressSwitch addressSwitch;
    // The summary by port: the protocol, each port's IRQ level, the card's base address.
    QString protocol;
    QString irqA;
    QString irqB;
    QString baseAddress; // "200 hex"
    // What to check before the card goes in, one note each: where the address or an IRQ level is
    // one a PC usually gives a device of its own, and what this computer already uses there.
    QStringList beforeInstall;

    // The option of the panel named `panel`, or null.
    const Option *option(const QString &panel) const;
};

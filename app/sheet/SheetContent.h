#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// What one option of the card shows on the setup sheet: its choice for each port it concerns,
// whether that differs from the card as shipped, where it sits on the board and the drawn
// jumpers or switch that show how to set it.
struct SheetChoice
{
    QString ports; // "Ports A and B", "Port A", ...
    QString value;
};

struct SheetOption
{
    QString name;
    QList<SheetChoice> choices;
    bool changed = false;
    // The option's sites in the board picture's own pixels.
    QList<QRect> sites;
    // The drawn controls and their captions, each placed by its geometry in one shared
    // coordinate system (its panel's), drawn in their present state.
    QList<const QWidget *> hardware;
    // What the drawing shows, in words: "ECHO open, RTS closed, AUTO open".
    QString positions;
    // Why the card cannot work with this option so set, or what the page holds that the
    // drawing does not show; empty when there is nothing to warn of.
    QString warning;
};

// A short summary table: one port's settings, or those the card has once for both ports.
struct SheetPort
{
    QString name;
    // Each row's caption and value: {"IRQ level", "IRQ5"}.
    QList<QPair<QString, QString>> rows;
};

struct SheetContent
{
    QString cardName;
    QDate date;
    QImage board;
    QList<SheetOption> options;
    QList<SheetPort> ports;
    // What to check before the card goes in, one note each: a chosen address or IRQ level where a
    // PC usually has a device of its own, and what the computer the sheet was made on already
    // uses there. None: nothing to check.
    QStringList beforeInstall;
    // The controls and captions built for the sheet alone, which `hardware` points into.
    std::shared_ptr<QWidget> standIns;
};

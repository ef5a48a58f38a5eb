#include "ChoicesSheet.h"

#include "BaseAddress.h"
#include "JumperGrid.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"

#include <QLabel>

namespace {

template <typename Jumpers> void append(QList<const QWidget *> &drawing, const Jumpers &jumpers)
{
    for (const QWidget *jumper : jumpers) {
        if (jumper)
            drawing.append(jumper);
    }
}

QList<const QWidget *> drawingOf(const PageChoices &choices, const PageChoices::Option &option, QWidget *standIns)
{
    QList<const QWidget *> drawing;
    switch (option.drawing) {
    case PageChoices::Drawing::None:
        return drawing;
    case PageChoices::Drawing::ProtocolColumn: {
        const JumperGrid::ProtocolJumpers column = JumperGrid::buildProtocolColumn(standIns);
        JumperGrid::setColumn(column, choices.protocolShunt);
        append(drawing, column);
        break;
    }
    case PageChoices::Drawing::IrqRow: {
        const JumperGrid::IrqJumpers row = JumperGrid::buildIrqRow(standIns);
        JumperGrid::setShunts(row, choices.irqRow);
        append(drawing, row);
        break;
    }
    case PageChoices::Drawing::PinJumpers:
        for (const PageChoices::PinJumper &wanted : option.pinJumpers) {
            auto *jumper = new TTwoJumper(standIns);
            jumper->setObjectName(wanted.name);
            jumper->setCaption(wanted.caption);
            jumper->setOrientation(wanted.orientation);
            jumper->setGeometry(wanted.place);
            jumper->setClosed(wanted.closed);
            drawing.append(jumper);
        }
        break;
    case PageChoices::Drawing::AddressSwitch: {
        const PageChoices::AddressSwitch &wanted = choices.addressSwitch;
        auto *addressSwitch = new TBaseAddress(standIns);
        addressSwitch->setCaption(wanted.caption);
        addressSwitch->setSwitchColor(wanted.color);
        addressSwitch->setOnIsOne(wanted.onIsOne);
        addressSwitch->setLeftToRight(wanted.leftToRight);
        addressSwitch->setNumSwitches(wanted.switches);
        addressSwitch->setOrientation(wanted.orientation);
        addressSwitch->setGeometry(wanted.place);
        addressSwitch->setBaseAddressStr(wanted.address);
        drawing.append(addressSwitch);
        break;
    }
    }
    for (const PageChoices::Caption &caption : option.captions) {
        auto *label = new QLabel(caption.text, standIns);
        label->setFont(caption.font);
        label->setAlignment(caption.alignment);
        label->setGeometry(caption.place);
        drawing.append(label);
    }
    return drawing;
}

} // namespace

SheetContent ChoicesSheet::content(const PageChoices &choices, const QImage &board)
{
    SheetContent content;
    content.standIns = std::make_shared<QWidget>();
    content.cardName = choices.cardName;
    content.date = QDate::currentDate();
    content.board = board;
    for (const PageChoices::Option &option : choices.options) {
        SheetOption sheetOption;
        sheetOption.name = option.name;
        for (const PageChoices::Setting &setting : option.settings)
            sheetOption.choices.append({setting.ports, setting.value});
        sheetOption.changed = option.changed;
        sheetOption.sites = option.sites;
        sheetOption.hardware = drawingOf(choices, option, content.standIns.get());
        sheetOption.positions = option.positions;
        sheetOption.warning = option.warning;
        content.options.append(sheetOption);
    }
    const auto portTable = [&](const QString &name, const QString &irq) {
        return SheetPort{name, {{QStringLiteral("Protocol"), choices.protocol}, {QStringLiteral("IRQ level"), irq}}};
    };
    // The card has one address switch: its base address is the card's, shown once for both ports.
    content.ports = {portTable(QStringLiteral("Port A"), choices.irqA),
                     portTable(QStringLiteral("Port B"), choices.irqB),
                     {QStringLiteral("Card, both ports"), {{QStringLiteral("Base address"), choices.baseAddress}}}};
    content.beforeInstall = choices.beforeInstall;
    return content;
}

#include "PageSheet.h"

#include "ui_TMainForm.h"

#include "BoardHighlight.h"
#include "CardRules.h"
#include "JumperGrid.h"
#include "SetupSupporter.h"
#include "TMainForm.h"
#include "ThreeJumper.h"

#include <QLabel>

namespace {

const QString BothPorts = QStringLiteral("Ports A and B");

QString baseAddressText(const Ui::TMainForm &ui)
{
    return ui.BaseBA->BaseAddressStr() + QStringLiteral(" hex");
}

// The index a panel's combo box stands for. Before the panel's first entry it selects nothing
// yet shows its first choice; after it, a typed text that names no item leaves the jumpers in
// the state `noSelection` stands for.
int chosenIndex(const TMainForm &form, const QWidget *panel, const QComboBox *box, int noSelection)
{
    if (!form.Entered(panel))
        return 0;
    return box->currentIndex() >= 0 ? box->currentIndex() : noSelection;
}

int protocolIndex(const TMainForm &form)
{
    const Ui::TMainForm &ui = form.layout();
    return chosenIndex(form, ui.ComProtPanel, ui.COMBox,
                       CardRules::protocolIndexFor(CardRules::protocolShuntFor(CardRules::NoSelection)));
}

// The IRQ combo boxes are pick-only lists: they name a level or "None" once entered.
int irqIndex(const TMainForm &form, const QComboBox *box)
{
    return form.Entered(form.layout().IRQPanel) ? box->currentIndex() : CardRules::IrqNone;
}

void singleChoice(SheetOption &option, const QComboBox *box, int index)
{
    option.choices = {{BothPorts, box->itemText(index)}};
    option.changed = index != 0;
}

void onOffChoice(const TMainForm &form, SheetOption &option, const QWidget *panel, const QComboBox *box)
{
    singleChoice(option, box,
                 chosenIndex(form, panel, box, CardRules::onOffIndexFor(CardRules::closedFor(CardRules::NoSelection))));
}

// The drawn controls of a panel and the captions that name their pins, but not the captions
// of its combo boxes or of the address entry.
QList<const QWidget *> hardwareOf(const QWidget *panel, const QList<const QWidget *> &standIns)
{
    QList<const QWidget *> hardware;
    QRect bounds;
    for (QObject *child : panel->children()) {
        if (const auto *control = qobject_cast<const TOrientedControl *>(child)) {
            hardware.append(control);
            bounds |= control->geometry();
        }
    }
    for (const QWidget *standIn : standIns) {
        hardware.append(standIn);
        bounds |= standIn->geometry();
    }
    const QRect near = bounds.adjusted(-16, -16, 16, 16);
    for (QObject *child : panel->children()) {
        const auto *caption = qobject_cast<const QLabel *>(child);
        if (caption && !caption->text().isEmpty() && near.intersects(caption->geometry()))
            hardware.append(caption);
    }
    return hardware;
}

template <typename Jumpers> QList<const QWidget *> listed(const Jumpers &jumpers)
{
    QList<const QWidget *> list;
    for (const QWidget *jumper : jumpers) {
        if (jumper)
            list.append(jumper);
    }
    return list;
}

void describe(const TMainForm &form, SheetOption &option, const QWidget *panel, SheetContent &content)
{
    const Ui::TMainForm &ui = form.layout();
    QList<const QWidget *> standIns;
    if (panel == ui.ComProtPanel) {
        singleChoice(option, ui.COMBox, protocolIndex(form));
        if (!form.ComProtJumpers()[0])
            standIns = listed(JumperGrid::buildProtocolColumn(content.standIns.get()));
    } else if (panel == ui.IRQPanel) {
        const int a = irqIndex(form, ui.IRQBoxA);
        const int b = irqIndex(form, ui.IRQBoxB);
        option.choices = {{QStringLiteral("Port A"), ui.IRQBoxA->itemText(a)},
                          {QStringLiteral("Port B"), ui.IRQBoxB->itemText(b)}};
        option.changed = a != CardRules::IrqNone || b != CardRules::IrqNone;
        if (!form.IRQJumpers()[1])
            standIns = listed(JumperGrid::buildIrqRow(content.standIns.get()));
    } else if (panel == ui.BasePanel) {
        option.choices = {{BothPorts, baseAddressText(ui)}};
        option.changed = ui.BaseBA->BaseAddressStr() != form.ShippedBaseAddress();
    } else if (panel == ui.RTSPanel) {
        onOffChoice(form, option, panel, ui.AutoBox);
    } else if (panel == ui.EchoPanel) {
        onOffChoice(form, option, panel, ui.EchoBox);
    } else if (panel == ui.BiasPanel) {
        onOffChoice(form, option, panel, ui.BiasBox);
    } else if (panel == ui.TermPanel) {
        onOffChoice(form, option, panel, ui.TermBox);
    }
    option.hardware = hardwareOf(panel, standIns);
}

} // namespace

SheetContent PageSheet::read(const TMainForm &form)
{
    const Ui::TMainForm &ui = form.layout();
    SheetContent content;
    content.standIns = std::make_shared<QWidget>();
    if (const auto *support = form.findChild<const TSetupSupporter *>(QStringLiteral("SetSup")))
        content.cardName = support->CardNameA();
    content.date = QDate::currentDate();
    content.board = ui.BoardImage1->Picture().toImage();

    // One option per linked pair of highlights, in the order of the Settings menu.
    QList<const TRadioPanel *> panels;
    for (QObject *child : ui.BoardImage1->children()) {
        const auto *highlight = qobject_cast<const TBoardHighlight *>(child);
        if (!highlight || !highlight->RadioPanel())
            continue;
        int index = int(panels.indexOf(highlight->RadioPanel()));
        if (index < 0) {
            index = int(panels.size());
            panels.append(highlight->RadioPanel());
            SheetOption option;
            option.name = QString(highlight->Title()).remove(QLatin1Char('&'));
            describe(form, option, highlight->RadioPanel(), content);
            content.options.append(option);
        }
        content.options[index].sites.append(highlight->geometry());
    }

    const QString protocol = ui.COMBox->itemText(protocolIndex(form));
    // The card has one address switch, so both ports show the card's one base address.
    const QString base = baseAddressText(ui);
    content.ports = {{QStringLiteral("Port A"), protocol, ui.IRQBoxA->itemText(irqIndex(form, ui.IRQBoxA)), base},
                     {QStringLiteral("Port B"), protocol, ui.IRQBoxB->itemText(irqIndex(form, ui.IRQBoxB)), base}};
    return content;
}

#include "PageSheet.h"

#include "ui_TMainForm.h"

#include "BaseAddressEntry.h"
#include "BeforeInstall.h"
#include "BoardHighlight.h"
#include "CardRules.h"
#include "HighlightMenu.h"
#include "JumperGrid.h"
#include "SetupSupporter.h"
#include "StandardPcMap.h"
#include "TMainForm.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"

#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <utility>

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

// The index an on/off panel's jumpers stand for; a typed text that names no item reads as "off".
int onOffIndex(const TMainForm &form, const QWidget *panel, const QComboBox *box)
{
    return chosenIndex(form, panel, box, CardRules::onOffIndexFor(CardRules::closedFor(CardRules::NoSelection)));
}

void onOffChoice(const TMainForm &form, SheetOption &option, const QWidget *panel, const QComboBox *box)
{
    singleChoice(option, box, onOffIndex(form, panel, box));
}

// The drawn controls of a panel (or the stand-ins drawn in their place) and the captions that
// name their pins, but not the captions of its combo boxes nor the address entry's feedback.
QList<const QWidget *> hardwareOf(const Ui::TMainForm &ui, const QWidget *panel, const QList<const QWidget *> &standIns,
                                  bool ownControls = true)
{
    QList<const QWidget *> hardware;
    QRect bounds;
    for (QObject *child : panel->children()) {
        const auto *control = qobject_cast<const OrientedControl *>(child);
        if (control && ownControls) {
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
        if (caption && caption != ui.BaseFeedbackLabel && !caption->text().isEmpty() &&
            near.intersects(caption->geometry()))
            hardware.append(caption);
    }
    return hardware;
}

// The caption beside a two-pin jumper: the label on its row nearest to it.
QString pinName(const QList<const QWidget *> &hardware, const QWidget *jumper)
{
    const QLabel *nearest = nullptr;
    for (const QWidget *control : hardware) {
        const auto *caption = qobject_cast<const QLabel *>(control);
        if (!caption || caption->geometry().bottom() < jumper->geometry().top() ||
            caption->geometry().top() > jumper->geometry().bottom())
            continue;
        const auto distance = [&](const QLabel *label) {
            return qAbs(label->geometry().center().y() - jumper->geometry().center().y());
        };
        if (!nearest || distance(caption) < distance(nearest))
            nearest = caption;
    }
    return nearest ? nearest->text() : qobject_cast<const OrientedControl *>(jumper)->Caption();
}

// The two-pin jumpers of a drawing in words, top to bottom: "ECHO open, RTS closed, AUTO open".
QString twoPinWords(const QList<const QWidget *> &hardware)
{
    QList<const TTwoJumper *> jumpers;
    for (const QWidget *control : hardware) {
        if (const auto *jumper = qobject_cast<const TTwoJumper *>(control))
            jumpers.append(jumper);
    }
    std::stable_sort(jumpers.begin(), jumpers.end(),
                     [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    QStringList words;
    for (const TTwoJumper *jumper : jumpers)
        words << pinName(hardware, jumper) + (jumper->Closed() ? QStringLiteral(" closed") : QStringLiteral(" open"));
    return words.join(QStringLiteral(", "));
}

QString protocolWords(CardRules::Shunt shunt)
{
    switch (shunt) {
    case CardRules::Shunt::Left:
        return QStringLiteral("All five jumpers on their 232 pin pair (left)");
    case CardRules::Shunt::Right:
        return QStringLiteral("All five jumpers on their 422 pin pair (right)");
    case CardRules::Shunt::Open:
        break;
    }
    return QStringLiteral("No jumper installed");
}

// The IRQ row in words, named by the labels of the row: "5 on its A pair, 10 on its B pair".
QString irqWords(const QList<const QWidget *> &hardware)
{
    QStringList words;
    for (const QWidget *control : hardware) {
        const auto *jumper = qobject_cast<const TThreeJumper *>(control);
        if (!jumper || jumper->JumperState() == Orientation::jsOpen)
            continue;
        const QString level = jumper->Caption().section(u' ', -1);
        words << QStringLiteral("%1 on its %2 pair")
                     .arg(level,
                          jumper->JumperState() == Orientation::jsRight ? QStringLiteral("A") : QStringLiteral("B"));
    }
    words << (words.isEmpty() ? QStringLiteral("every jumper open") : QStringLiteral("all others open"));
    return QStringLiteral("IRQ jumpers: ") + words.join(QStringLiteral(", "));
}

// The ECHO/RTS/AUTO block is one block on the card, which the Auto RTS and Echo panels each
// draw with the other option's jumpers held still. The sheet draws it once, every jumper in
// the state both options together require, from stand-ins placed where the Auto RTS panel
// has its own.
QList<const QWidget *> echoRtsAutoBlock(const TMainForm &form, SheetContent &content)
{
    const Ui::TMainForm &ui = form.layout();
    const auto rts = CardRules::rtsJumpersFor(onOffIndex(form, ui.RTSPanel, ui.AutoBox));
    const bool echoClosed = CardRules::closedFor(onOffIndex(form, ui.EchoPanel, ui.EchoBox));
    QList<const QWidget *> block;
    for (const auto &[shown, closed] : {std::pair<const TTwoJumper *, bool>{ui.EchoJumper, echoClosed},
                                        {ui.RTSJumper, rts.rtsClosed},
                                        {ui.AutoJumper, rts.autoClosed}}) {
        auto *standIn = new TTwoJumper(content.standIns.get());
        standIn->setObjectName(shown->objectName());
        standIn->setCaption(shown->Caption());
        standIn->setOrientation(shown->Orientation());
        standIn->setGeometry(shown->geometry());
        standIn->setClosed(closed);
        block.append(standIn);
    }
    return block;
}

// What the sheet says of an address field whose text is not an address the card decodes; the
// switch, which the sheet draws, has then kept only the bits it has switches for.
QString addressWarning(const Ui::TMainForm &ui)
{
    const QString typed = ui.BaseEdit->text().trimmed();
    bool number = false;
    const uint value = typed.toUInt(&number, 16);
    if (number && value == ui.BaseBA->AddressValue() && value % 8 == 0 &&
        value >= uint(BaseAddressEntry::LowestAddress) && value <= uint(BaseAddressEntry::HighestAddress))
        return QString();
    return QStringLiteral("the address field holds \"%1\", which is not a valid address (a multiple of 8 from "
                          "100 to 3F0 hex); the switch is drawn for %2 hex.")
        .arg(typed, ui.BaseBA->BaseAddressStr());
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
        const int index = protocolIndex(form);
        singleChoice(option, ui.COMBox, index);
        if (!form.ComProtJumpers()[0])
            standIns = listed(JumperGrid::buildProtocolColumn(content.standIns.get()));
        option.positions = protocolWords(CardRules::protocolShuntFor(index));
        if (CardRules::protocolShuntFor(index) == CardRules::Shunt::Open)
            option.warning = QStringLiteral("the card does not work without these five jumpers.");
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
        option.positions = QStringLiteral("Switch: ") + ui.BaseBA->PositionsText();
        option.warning = addressWarning(ui);
    } else if (panel == ui.RTSPanel) {
        onOffChoice(form, option, panel, ui.AutoBox);
        option.hardware = hardwareOf(ui, panel, echoRtsAutoBlock(form, content), false);
        option.positions = twoPinWords(option.hardware);
        return;
    } else if (panel == ui.EchoPanel) {
        // Its jumper is drawn once, on the block the Auto RTS option draws.
        onOffChoice(form, option, panel, ui.EchoBox);
        return;
    } else if (panel == ui.BiasPanel) {
        onOffChoice(form, option, panel, ui.BiasBox);
    } else if (panel == ui.TermPanel) {
        onOffChoice(form, option, panel, ui.TermBox);
    }
    option.hardware = hardwareOf(ui, panel, standIns);
    if (panel == ui.IRQPanel)
        option.positions = irqWords(option.hardware);
    else if (option.positions.isEmpty())
        option.positions = twoPinWords(option.hardware);
}

// The option panels in the order of the Settings menu, whatever order the board's highlights
// are stacked in; a panel the menu does not list yet follows in the board's order.
QList<const TRadioPanel *> panelsInMenuOrder(const TMainForm &form)
{
    QList<const TRadioPanel *> panels;
    if (const auto *settings = form.findChild<const QMenu *>(QStringLiteral("Settings1"))) {
        for (const QAction *entry : settings->actions()) {
            const TBoardHighlight *owner = HighlightMenu::EntryOwner(entry);
            if (owner && owner->RadioPanel() && !panels.contains(owner->RadioPanel()))
                panels.append(owner->RadioPanel());
        }
    }
    for (QObject *child : form.layout().BoardImage1->children()) {
        const auto *highlight = qobject_cast<const TBoardHighlight *>(child);
        if (highlight && highlight->RadioPanel() && !panels.contains(highlight->RadioPanel()))
            panels.append(highlight->RadioPanel());
    }
    return panels;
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
    const QList<const TRadioPanel *> panels = panelsInMenuOrder(form);
    content.options.resize(panels.size());
    for (QObject *child : ui.BoardImage1->children()) {
        const auto *highlight = qobject_cast<const TBoardHighlight *>(child);
        if (!highlight || !highlight->RadioPanel())
            continue;
        SheetOption &option = content.options[panels.indexOf(highlight->RadioPanel())];
        if (option.name.isEmpty()) {
            option.name = QString(highlight->Title()).remove(QLatin1Char('&'));
            describe(form, option, highlight->RadioPanel(), content);
        }
        option.sites.append(highlight->geometry());
    }
    const qsizetype rts = panels.indexOf(ui.RTSPanel);
    const qsizetype echo = panels.indexOf(ui.EchoPanel);
    if (rts >= 0 && echo >= 0) {
        content.options[echo].positions = QStringLiteral("ECHO jumper: on the block drawn for option %1, %2")
                                              .arg(rts + 1)
                                              .arg(content.options.at(rts).name);
    }

    const QString protocol = ui.COMBox->itemText(protocolIndex(form));
    const auto portTable = [&](const QString &name, const QComboBox *irq) {
        return SheetPort{name,
                         {{QStringLiteral("Protocol"), protocol},
                          {QStringLiteral("IRQ level"), irq->itemText(irqIndex(form, irq))}}};
    };
    // The card has one address switch: its base address is the card's, shown once for both ports.
    content.ports = {portTable(QStringLiteral("Port A"), ui.IRQBoxA),
                     portTable(QStringLiteral("Port B"), ui.IRQBoxB),
                     {QStringLiteral("Card, both ports"), {{QStringLiteral("Base address"), baseAddressText(ui)}}}};

    // Every note on the address the switch is drawn for and on each port's IRQ level, with what
    // this computer uses there as it is read now.
    const auto line = [&](const QComboBox *irq) { return StandardPcMap::irqLineOf(irq->itemText(irqIndex(form, irq))); };
    content.beforeInstall = BeforeInstall::notes(int(ui.BaseBA->AddressValue()), {line(ui.IRQBoxA), line(ui.IRQBoxB)},
                                                 ThisComputer::read(ThisComputer::root()));
    return content;
}

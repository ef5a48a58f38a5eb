#include "TMainForm.h"

#include "ui_TMainForm.h"

#include "Announcer.h"
#include "BaseAddressEntry.h"
#include "BeforeInstall.h"
#include "BoardHighlight.h"
#include "ChoicesSheet.h"
#include "ChoiceWords.h"
#include "ConversionError.h"
#include "ErrorReport.h"
#include "HeldKeyFilter.h"
#include "HelpForm.h"
#include "HighlightMenu.h"
#include "LayoutFont.h"
#include "LayoutReferences.h"
#include "MessageDialog.h"
#include "RestorePlacement.h"
#include "SetupSheet.h"
#include "SetupSupporter.h"
#include "SheetDialogs.h"
#include "SheetFile.h"
#include "SheetPreview.h"
#include "StandardPcMap.h"
#include "TechForm.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"
#include "ToolWindowsOffTaskbar.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TMainForm>())
{
    // The board picture and icon live in the page library; a static library's resources are
    // only linked in when they are named.
    Q_INIT_RESOURCE(card);
    // The layout's font is 8 points at 96 pixels per inch: a pixel size of 11. Set before the
    // layout is built, so that its controls are made and measured once, in this font, instead
    // of first in the application's font (resolving that one too) and again after a change.
    setFont(LayoutFont::make(QStringLiteral("MS Sans Serif"), 11));

    ui->setupUi(this);
    qApp->installEventFilter(new ToolWindowsOffTaskbar(this));
    qApp->installEventFilter(new HeldKeyFilter(this));
    placement = new RestorePlacement(this);
    LayoutReferences::Resolve(this);
    shippedBaseAddress = ui->BaseBA->BaseAddressStr();
    positionsAnnouncer = new Announcer(ui->BaseEdit);
    // The shipped address's positions are read with the field when it gets focus, not spoken at start.
    spokenPositions = ui->BaseBA->PositionsText();
    describeBaseEdit();
    // The IRQ lists speak the notes on a new choice after its name.
    new Announcer(ui->IRQBoxA);
    new Announcer(ui->IRQBoxB);
    describeIrqChoices();
    // What this computer uses is read afresh each time one of these options opens.
    ui->BasePanel->installEventFilter(this);
    ui->IRQPanel->installEventFilter(this);

    // The page is white whatever the desktop's colours, and so is text drawn straight on it black;
    // the menu bar above the page and the windows opened from it keep the desktop's colours.
    QPalette page = ui->ClientArea->palette();
    page.setColor(QPalette::Window, Qt::white);
    page.setColor(QPalette::WindowText, Qt::black);
    ui->ClientArea->setPalette(page);
    ui->ClientArea->setAutoFillBackground(true);

    SetSup = new TSetupSupporter(this);
    SetSup->setObjectName(QStringLiteral("SetSup"));
    SetSup->setCompanyName(QStringLiteral("Quarn"));
    SetSup->setCardNameA(QStringLiteral("TRX-7D"));
    SetSup->setCardNameB(QStringLiteral("TRX485/7"));
    SetSup->setCallHow(QStringLiteral("Monday to Friday, 8 a.m. to 5 p.m. Pacific time, at (555) 013-0173"));
    SetSup->setMultiPort(true);
    SetSup->setChangeButtons(true);

    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate()
{
    // The support component builds its windows at the first idle moment once the window is up
    // and drawn (paintEvent): an X server or a compositor exposes a new window only after the
    // event loop has run a while, and set-up run before that would hold back the first frame.
    supportIdlePending = true;
}

void TMainForm::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    // Queued from inside the frame, the set-up runs once the whole frame is drawn and flushed.
    if (std::exchange(supportIdlePending, false)) {
        QTimer::singleShot(0, SetSup, &TSetupSupporter::AppIdle);
        QTimer::singleShot(0, this, [this] { ErrorReport::guard([&] { keepHeadingClear(); }); });
    }
}

// The board, which centres itself, stays below the heading the support component has just put
// across the top of the page, wherever the page is tall enough for both.
void TMainForm::keepHeadingClear()
{
    if (const auto *heading = ui->ClientArea->findChild<QLabel *>(QStringLiteral("HeaderLabel")))
        ui->BoardImage1->setClearTop(heading->geometry().bottom() + 1);
}

void TMainForm::ShowMaximizedOnWorkArea()
{
    placement->showMaximized();
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // Read once the popup is up, so that a popup shown by hovering maps as fast as any other.
    if (event->type() == QEvent::Show && (watched == ui->BasePanel || watched == ui->IRQPanel)) {
        QTimer::singleShot(0, this, [this] {
            ErrorReport::guard([this] {
                thisComputer = ThisComputer::read(ThisComputer::root());
                describeBaseNotes(addressSwitch().positions);
                describeIrqChoices();
            });
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::Exit2Click()
{
    close();
}

void TMainForm::Howtousethisprogram1Click()
{
    ErrorReport::guard([&] {
        if (THelpForm *help = SetSup->HelpForm())
            help->setVisible(true);
    });
}

void TMainForm::TechnicalSupport1Click()
{
    ErrorReport::guard([&] {
        if (TTechForm *tech = SetSup->TechForm())
            tech->setVisible(true);
    });
}

void TMainForm::PrintSetupSheet1Click()
{
    ErrorReport::guard([&] {
        thisComputer = ThisComputer::read(ThisComputer::root());
        const SheetContent content = Sheet();
        if (!sheetPreview)
            sheetPreview = std::make_unique<SheetPreview>(this);
        sheetPreview->run(content);
    });
}

void TMainForm::SaveSetupSheetasPDF1Click()
{
    ErrorReport::guard([&] {
        thisComputer = ThisComputer::read(ThisComputer::root());
        const SheetContent content = Sheet();
        // The documents folder is only a suggestion where it exists; the home folder always does.
        QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        if (!folder.exists())
            folder = QDir::home();
        const QString fileName =
            SheetDialogs::askFileName(this, folder.filePath(content.cardName + QStringLiteral(" setup sheet.pdf")));
        if (fileName.isEmpty())
            return;
        const QString failure = SheetFile::savePdf(content, SetupSheet::systemPaper(), fileName);
        if (!failure.isEmpty())
            MessageDialog::ask(QMessageBox::Warning, QStringLiteral("Setup"), failure, QMessageBox::Ok);
    });
}

bool TMainForm::firstEntry(const QWidget *panel)
{
    // Focus may come back into a panel from its popup's own buttons; only the first entry
    // builds and selects, so that later ones keep the user's choices.
    if (enteredPanels.contains(panel))
        return false;
    enteredPanels.insert(panel);
    return true;
}

void TMainForm::ComProtPanelEnter(QObject *)
{
    ErrorReport::guard([&] {
        if (!firstEntry(ui->ComProtPanel))
            return;
        comProtJumpers = JumperGrid::buildProtocolColumn(ui->ComProtPanel);
        for (TThreeJumper *jumper : comProtJumpers)
            connect(jumper, &TThreeJumper::OnClick, this, &TMainForm::JumperClick);
        ui->COMBox->setCurrentIndex(0);
    });
}

void TMainForm::IRQPanelEnter(QObject *)
{
    ErrorReport::guard([&] {
        if (!firstEntry(ui->IRQPanel))
            return;
        irqJumpers = JumperGrid::buildIrqRow(ui->IRQPanel);
        for (int level = 1; level <= CardRules::IrqLevelCount; ++level)
            connect(irqJumpers[level], &TThreeJumper::OnClick, this, &TMainForm::IRQJumperClick);
        ui->IRQBoxA->setCurrentIndex(CardRules::IrqNone);
        ui->IRQBoxB->setCurrentIndex(CardRules::IrqNone);
    });
}

// The stored two-pin jumpers already show each combo box's first choice.
void TMainForm::RTSPanelEnter(QObject *)
{
    ErrorReport::guard([&] {
        if (firstEntry(ui->RTSPanel))
            ui->AutoBox->setCurrentIndex(0);
    });
}

void TMainForm::EchoPanelEnter(QObject *)
{
    ErrorReport::guard([&] {
        if (firstEntry(ui->EchoPanel))
            ui->EchoBox->setCurrentIndex(0);
    });
}

void TMainForm::BiasPanelEnter(QObject *)
{
    ErrorReport::guard([&] {
        if (firstEntry(ui->BiasPanel))
            ui->BiasBox->setCurrentIndex(0);
    });
}

void TMainForm::TermPanelEnter(QObject *)
{
    ErrorReport::guard([&] {
        if (firstEntry(ui->TermPanel))
            ui->TermBox->setCurrentIndex(0);
    });
}

void TMainForm::COMBoxChange(QObject *)
{
    ErrorReport::guard(
        [&] { JumperGrid::setColumn(comProtJumpers, CardRules::protocolShuntFor(ui->COMBox->currentIndex())); });
}

void TMainForm::JumperClick(QObject *Sender)
{
    ErrorReport::guard([&] {
        const auto *clicked = qobject_cast<TThreeJumper *>(Sender);
        if (!clicked)
            return;
        const CardRules::Shunt shunt = JumperGrid::shuntOf(clicked);
        JumperGrid::setColumn(comProtJumpers, shunt);
        ui->COMBox->setCurrentIndex(CardRules::protocolIndexFor(shunt));
    });
}

void TMainForm::applyIrq(const CardRules::IrqOutcome &outcome)
{
    JumperGrid::setShunts(irqJumpers, outcome.row);
    if (outcome.portA)
        ui->IRQBoxA->setCurrentIndex(*outcome.portA);
    if (outcome.portB)
        ui->IRQBoxB->setCurrentIndex(*outcome.portB);
    describeIrqChoices();
}

// Each IRQ list's items carry their notes as tooltips, shown while the list is open, and the
// list its choice's.
void TMainForm::describeIrqChoices()
{
    for (QComboBox *box : {static_cast<QComboBox *>(ui->IRQBoxA), static_cast<QComboBox *>(ui->IRQBoxB)}) {
        for (int i = 0; i < box->count(); ++i) {
            const QString notes =
                BeforeInstall::irqNotes(StandardPcMap::irqLineOf(box->itemText(i)), thisComputer).join(u'\n');
            // An item's data written unchanged sends no change on.
            box->setItemData(i, notes.isEmpty() ? QVariant() : QVariant(notes), Qt::ToolTipRole);
        }
        const QString notes =
            BeforeInstall::irqNotes(StandardPcMap::irqLineOf(box->currentText()), thisComputer).join(u'\n');
        if (box->toolTip() != notes)
            box->setToolTip(notes);
    }
}

// A screen reader hears the notes on a choice the user makes in an IRQ list after the choice itself.
void TMainForm::speakIrqNotes(QComboBox *box)
{
    const QStringList notes = BeforeInstall::irqNotes(StandardPcMap::irqLineOf(box->currentText()), thisComputer);
    if (!notes.isEmpty())
        Announcer::Of(box)->Say(notes.join(u' '));
}

void TMainForm::IRQJumperClick(QObject *Sender)
{
    ErrorReport::guard(
        [&] { applyIrq(CardRules::irqJumperChanged(JumperGrid::shuntsOf(irqJumpers), JumperGrid::tagOf(Sender))); });
}

// The IRQ combo boxes are pick-only lists, so they always name a level or "None".
void TMainForm::IRQBoxAChange(QObject *)
{
    ErrorReport::guard([&] {
        applyIrq(CardRules::irqPortChosen(JumperGrid::shuntsOf(irqJumpers), CardRules::Port::A,
                                          ui->IRQBoxA->currentIndex()));
        speakIrqNotes(ui->IRQBoxA);
    });
}

void TMainForm::IRQBoxBChange(QObject *)
{
    ErrorReport::guard([&] {
        applyIrq(CardRules::irqPortChosen(JumperGrid::shuntsOf(irqJumpers), CardRules::Port::B,
                                          ui->IRQBoxB->currentIndex()));
        speakIrqNotes(ui->IRQBoxB);
    });
}

void TMainForm::AutoBoxChange(QObject *)
{
    ErrorReport::guard([&] {
        const CardRules::RtsJumpers rts = CardRules::rtsJumpersFor(ui->AutoBox->currentIndex());
        ui->AutoJumper->setClosed(rts.autoClosed);
        ui->RTSJumper->setClosed(rts.rtsClosed);
    });
}

void TMainForm::AutoJumperClick(QObject *)
{
    ErrorReport::guard([&] {
        const int index = CardRules::onOffIndexFor(ui->AutoJumper->Closed());
        ui->AutoBox->setCurrentIndex(index);
        ui->RTSJumper->setClosed(CardRules::rtsJumpersFor(index).rtsClosed);
    });
}

void TMainForm::RTSJumperClick(QObject *)
{
    ErrorReport::guard([&] {
        const int index = CardRules::onOffIndexFor(!ui->RTSJumper->Closed());
        ui->AutoBox->setCurrentIndex(index);
        ui->AutoJumper->setClosed(CardRules::rtsJumpersFor(index).autoClosed);
    });
}

// The RTS panel shows the echo jumper, and the echo panel the AUTO and RTS jumpers, in the
// one state each option's own panel starts with; a click on them is undone at once.
void TMainForm::EchoJumperClick(QObject *)
{
    ErrorReport::guard([&] { ui->EchoJumper->setClosed(true); });
}

void TMainForm::Auto2JumperClick(QObject *)
{
    ErrorReport::guard([&] { ui->Auto2Jumper->setClosed(true); });
}

void TMainForm::RTS2JumperClick(QObject *)
{
    ErrorReport::guard([&] { ui->RTS2Jumper->setClosed(false); });
}

void TMainForm::EchoBoxChange(QObject *)
{
    ErrorReport::guard([&] { ui->Echo2Jumper->setClosed(CardRules::closedFor(ui->EchoBox->currentIndex())); });
}

void TMainForm::Echo2JumperClick(QObject *)
{
    ErrorReport::guard([&] { ui->EchoBox->setCurrentIndex(CardRules::onOffIndexFor(ui->Echo2Jumper->Closed())); });
}

void TMainForm::BiasBoxChange(QObject *)
{
    ErrorReport::guard([&] {
        const bool closed = CardRules::closedFor(ui->BiasBox->currentIndex());
        ui->BiasJumper->setClosed(closed);
        ui->Bias2Jumper->setClosed(closed);
    });
}

void TMainForm::BiasJumperClick(QObject *)
{
    ErrorReport::guard([&] {
        ui->Bias2Jumper->setClosed(ui->BiasJumper->Closed());
        ui->BiasBox->setCurrentIndex(CardRules::onOffIndexFor(ui->BiasJumper->Closed()));
    });
}

void TMainForm::Bias2JumperClick(QObject *)
{
    ErrorReport::guard([&] {
        ui->BiasJumper->setClosed(ui->Bias2Jumper->Closed());
        ui->BiasBox->setCurrentIndex(CardRules::onOffIndexFor(ui->Bias2Jumper->Closed()));
    });
}

void TMainForm::TermBoxChange(QObject *)
{
    ErrorReport::guard([&] { ui->Term2Jumper->setClosed(CardRules::closedFor(ui->TermBox->currentIndex())); });
}

void TMainForm::Term2JumperClick(QObject *)
{
    ErrorReport::guard([&] { ui->TermBox->setCurrentIndex(CardRules::onOffIndexFor(ui->Term2Jumper->Closed())); });
}

void TMainForm::BaseEditKeyPress(QObject *, QChar &Key)
{
    ErrorReport::guard([&] {
        if (Key != BaseAddressEntry::Enter) {
            Key = BaseAddressEntry::filteredKey(Key);
            return;
        }
        Key = QChar();
        // Enter speaks the positions again, once: through BaseEditChange when the text changes.
        spokenPositions.clear();
        // Writing a different text runs BaseEditChange; the switch takes the text either way.
        ui->BaseEdit->setText(BaseAddressEntry::normalised(ui->BaseEdit->text()));
        ui->BaseBA->setBaseAddressStr(ui->BaseEdit->text());
        describeBaseEdit();
    });
}

void TMainForm::BaseEditChange(QObject *)
{
    ErrorReport::guard([&] {
        const QString typed = ui->BaseEdit->text();
        try {
            ui->BaseBA->setBaseAddressStr(typed);
        } catch (const ConversionError &) {
            // Too many digits for the switch: it and the label keep what they showed.
            setBaseEditColor(ui->BasePanel->Color());
            spokenPositions.clear();
            return;
        }
        ui->BaseFeedbackLabel->setText(BaseAddressEntry::feedback(typed, ui->BaseBA->BaseAddressStr()));
        setBaseEditColor(QApplication::palette(ui->BaseEdit).color(QPalette::Base));
        describeBaseEdit();
    });
}

// The address field is described by the switch positions its text asks for, so a screen reader
// reads them with the field. Readers that do not speak a changed description hear the positions
// once the text names a valid address: after the last digit of "300", not for "3" and "30" on the
// way, and not again while the positions stay the same.
//
// Where a PC usually has a device in the card's block, or this computer lists a driver there, the
// notes on it follow the positions: in the field's description and in what is spoken.
void TMainForm::describeBaseEdit()
{
    const QString positions = addressSwitch().positions;
    const QString described = describeBaseNotes(positions);
    if (!BaseAddressEntry::namesValidAddress(ui->BaseEdit->text(), ui->BaseBA->BaseAddressStr())) {
        spokenPositions.clear();
        return;
    }
    if (positions == spokenPositions)
        return;
    spokenPositions = positions;
    positionsAnnouncer->Say(described);
}

QString TMainForm::describeBaseNotes(const QString &positions)
{
    const QStringList notes = BeforeInstall::addressNotes(int(ui->BaseBA->AddressValue()), thisComputer);
    const QString described = notes.isEmpty() ? positions : positions + QStringLiteral(". ") + notes.join(u' ');
    // Qt announces every description it is given, so an unchanged one is not set again.
    if (described != ui->BaseEdit->accessibleDescription())
        ui->BaseEdit->setAccessibleDescription(described);
    // The field's tooltip is the notes; the switch's keeps its positions first.
    const QString fieldTip = notes.join(u'\n');
    if (fieldTip != ui->BaseEdit->toolTip())
        ui->BaseEdit->setToolTip(fieldTip);
    const QString switchTip = notes.isEmpty() ? positions : positions + QStringLiteral("\n\n") + fieldTip;
    if (switchTip != ui->BaseBA->toolTip())
        ui->BaseBA->setToolTip(switchTip);
    return described;
}

void TMainForm::setBaseEditColor(const QColor &color)
{
    QPalette edit = ui->BaseEdit->palette();
    edit.setColor(QPalette::Base, color);
    ui->BaseEdit->setPalette(edit);
}

namespace {

const QString BothPorts = QStringLiteral("Ports A and B");

PageChoices::Caption captionOf(const QLabel *label)
{
    return {label->text(), label->geometry(), label->alignment(), label->font()};
}

PageChoices::PinJumper pinJumper(const TTwoJumper *jumper, const QLabel *pin, bool closed)
{
    return {jumper->objectName(), pin->text(), jumper->Caption(), jumper->geometry(), jumper->Orientation(), closed};
}

void singleSetting(PageChoices::Option &option, const QComboBox *box, int index)
{
    option.settings = {{BothPorts, box->itemText(index)}};
    option.changed = index != 0;
}

} // namespace

int TMainForm::chosenIndex(const QWidget *panel, const QComboBox *box, int noSelection) const
{
    // Before the panel's first entry its combo box selects nothing yet shows its first choice;
    // after it, a typed text that names no item leaves the jumpers as `noSelection` sets them.
    if (!Entered(panel))
        return 0;
    return box->currentIndex() >= 0 ? box->currentIndex() : noSelection;
}

// A typed text that names no item reads as "off".
int TMainForm::onOffIndex(const QWidget *panel, const QComboBox *box) const
{
    return chosenIndex(panel, box, CardRules::onOffIndexFor(CardRules::closedFor(CardRules::NoSelection)));
}

// The IRQ combo boxes are pick-only lists: once entered, they name a level or "None".
int TMainForm::irqIndex(const QComboBox *box) const
{
    return Entered(ui->IRQPanel) ? box->currentIndex() : CardRules::IrqNone;
}

PageChoices::AddressSwitch TMainForm::addressSwitch() const
{
    const TBaseAddress &shown = *ui->BaseBA;
    return {shown.Caption(),     shown.geometry(),    shown.Orientation(),    shown.NumSwitches(),
            shown.SwitchColor(), shown.OnIsOne(),     shown.LeftToRight(),    shown.BaseAddressStr(),
            shown.PositionsText()};
}

void TMainForm::describe(PageChoices::Option &option, PageChoices &choices) const
{
    const QString panel = option.panel;
    if (panel == ui->ComProtPanel->objectName()) {
        const int index = chosenIndex(ui->ComProtPanel, ui->COMBox,
                                      CardRules::protocolIndexFor(CardRules::protocolShuntFor(CardRules::NoSelection)));
        singleSetting(option, ui->COMBox, index);
        option.drawing = PageChoices::Drawing::ProtocolColumn;
        option.captions = {captionOf(ui->Label1), captionOf(ui->Label2)};
        option.positions = ChoiceWords::protocol(choices.protocolShunt);
        if (choices.protocolShunt == CardRules::Shunt::Open)
            option.warning = QStringLiteral("the card does not work without these five jumpers.");
    } else if (panel == ui->IRQPanel->objectName()) {
        const int a = irqIndex(ui->IRQBoxA);
        const int b = irqIndex(ui->IRQBoxB);
        option.settings = {{QStringLiteral("Port A"), ui->IRQBoxA->itemText(a)},
                           {QStringLiteral("Port B"), ui->IRQBoxB->itemText(b)}};
        option.changed = a != CardRules::IrqNone || b != CardRules::IrqNone;
        option.drawing = PageChoices::Drawing::IrqRow;
        // The level numbers and the pair letters; COM-A and COM-B name the combo boxes.
        for (const QLabel *label : {ui->Label21, ui->Label22, ui->Label23, ui->Label24, ui->Label25, ui->Label13,
                                    ui->Label14, ui->Label17, ui->Label18, ui->Label19, ui->Label20, ui->Label15,
                                    ui->Label11})
            option.captions.append(captionOf(label));
        option.positions = ChoiceWords::irq(choices.irqRow);
    } else if (panel == ui->BasePanel->objectName()) {
        option.settings = {{BothPorts, choices.baseAddress}};
        option.changed = choices.addressSwitch.address != ShippedBaseAddress();
        option.drawing = PageChoices::Drawing::AddressSwitch;
        option.positions = QStringLiteral("Switch: ") + choices.addressSwitch.positions;
        option.warning = ChoiceWords::addressWarning(ui->BaseEdit->text(), ui->BaseBA->AddressValue(),
                                                     choices.addressSwitch.address);
    } else if (panel == ui->RTSPanel->objectName()) {
        // The ECHO/RTS/AUTO block is one block on the card, which the Auto RTS and Echo panels
        // each draw with the other option's jumpers held still. It is drawn once, here, every
        // jumper as both options together require.
        const int index = onOffIndex(ui->RTSPanel, ui->AutoBox);
        singleSetting(option, ui->AutoBox, index);
        const CardRules::RtsJumpers rts = CardRules::rtsJumpersFor(index);
        const bool echoClosed = CardRules::closedFor(onOffIndex(ui->EchoPanel, ui->EchoBox));
        option.drawing = PageChoices::Drawing::PinJumpers;
        option.pinJumpers = {pinJumper(ui->EchoJumper, ui->Label9, echoClosed),
                             pinJumper(ui->RTSJumper, ui->Label8, rts.rtsClosed),
                             pinJumper(ui->AutoJumper, ui->Label3, rts.autoClosed)};
        option.captions = {captionOf(ui->Label3), captionOf(ui->Label8), captionOf(ui->Label9)};
        option.positions = ChoiceWords::pinJumpers(option.pinJumpers);
    } else if (panel == ui->EchoPanel->objectName()) {
        // Its jumper is drawn on the block of the Auto RTS option.
        singleSetting(option, ui->EchoBox, onOffIndex(ui->EchoPanel, ui->EchoBox));
    } else if (panel == ui->BiasPanel->objectName()) {
        const int index = onOffIndex(ui->BiasPanel, ui->BiasBox);
        singleSetting(option, ui->BiasBox, index);
        const bool closed = CardRules::closedFor(index);
        option.drawing = PageChoices::Drawing::PinJumpers;
        option.pinJumpers = {pinJumper(ui->BiasJumper, ui->Label10, closed),
                             pinJumper(ui->Bias2Jumper, ui->Label12, closed)};
        option.captions = {captionOf(ui->Label10), captionOf(ui->Label12)};
        option.positions = ChoiceWords::pinJumpers(option.pinJumpers);
    } else if (panel == ui->TermPanel->objectName()) {
        const int index = onOffIndex(ui->TermPanel, ui->TermBox);
        singleSetting(option, ui->TermBox, index);
        option.drawing = PageChoices::Drawing::PinJumpers;
        option.pinJumpers = {pinJumper(ui->Term2Jumper, ui->Label16, CardRules::closedFor(index))};
        option.captions = {captionOf(ui->Label16)};
        option.positions = ChoiceWords::pinJumpers(option.pinJumpers);
    }
}

SheetContent TMainForm::Sheet() const
{
    return ChoicesSheet::content(Choices(), ui->BoardImage1->Picture().toImage());
}

PageChoices TMainForm::Choices() const
{
    PageChoices choices;
    choices.cardName = SetSup->CardNameA();
    const int protocol = chosenIndex(ui->ComProtPanel, ui->COMBox,
                                     CardRules::protocolIndexFor(CardRules::protocolShuntFor(CardRules::NoSelection)));
    choices.protocolShunt = CardRules::protocolShuntFor(protocol);
    choices.protocol = ui->COMBox->itemText(protocol);
    const int irqA = irqIndex(ui->IRQBoxA);
    const int irqB = irqIndex(ui->IRQBoxB);
    choices.irqRow = JumperGrid::shuntsOf(irqJumpers);
    choices.irqA = ui->IRQBoxA->itemText(irqA);
    choices.irqB = ui->IRQBoxB->itemText(irqB);
    choices.addressSwitch = addressSwitch();
    choices.baseAddress = choices.addressSwitch.address + QStringLiteral(" hex");

    // One option per panel that board highlights open, in the order of the Settings menu; a panel
    // the menu does not list follows in the order of the board's highlights.
    QList<const TBoardHighlight *> highlights;
    for (QObject *child : ui->BoardImage1->children()) {
        const auto *highlight = qobject_cast<const TBoardHighlight *>(child);
        if (highlight && highlight->RadioPanel())
            highlights.append(highlight);
    }
    QList<const TRadioPanel *> panels;
    if (const auto *settings = findChild<const QMenu *>(QStringLiteral("Settings1"))) {
        for (const QAction *entry : settings->actions()) {
            const TBoardHighlight *owner = HighlightMenu::EntryOwner(entry);
            if (owner && owner->RadioPanel() && !panels.contains(owner->RadioPanel()))
                panels.append(owner->RadioPanel());
        }
    }
    for (const TBoardHighlight *highlight : highlights) {
        if (!panels.contains(highlight->RadioPanel()))
            panels.append(highlight->RadioPanel());
    }
    choices.options.resize(panels.size());
    for (const TBoardHighlight *highlight : highlights) {
        PageChoices::Option &option = choices.options[panels.indexOf(highlight->RadioPanel())];
        if (option.name.isEmpty()) {
            option.panel = highlight->RadioPanel()->objectName();
            option.name = QString(highlight->Title()).remove(QLatin1Char('&'));
            describe(option, choices);
        }
        option.sites.append(highlight->geometry());
    }
    const qsizetype rts = panels.indexOf(ui->RTSPanel);
    const qsizetype echo = panels.indexOf(ui->EchoPanel);
    if (rts >= 0 && echo >= 0) {
        choices.options[echo].positions = QStringLiteral("ECHO jumper: on the block drawn for option %1, %2")
                                              .arg(rts + 1)
                                              .arg(choices.options.at(rts).name);
    }
    // Every note on the address the switch is set to and on each port's IRQ level.
    choices.beforeInstall = BeforeInstall::notes(
        int(ui->BaseBA->AddressValue()),
        {StandardPcMap::irqLineOf(choices.irqA), StandardPcMap::irqLineOf(choices.irqB)}, thisComputer);
    return choices;
}

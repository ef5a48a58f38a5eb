#include "TMainForm.h"

#include "ui_TMainForm.h"

#include "Announcer.h"
#include "BaseAddressEntry.h"
#include "ConversionError.h"
#include "ErrorReport.h"
#include "HeldKeyFilter.h"
#include "HelpForm.h"
#include "LayoutFont.h"
#include "LayoutReferences.h"
#include "MessageDialog.h"
#include "PageSheet.h"
#include "RestorePlacement.h"
#include "SetupSheet.h"
#include "SetupSupporter.h"
#include "SheetDialogs.h"
#include "SheetFile.h"
#include "SheetPreview.h"
#include "TechForm.h"
#include "ThreeJumper.h"
#include "ToolWindowsOffTaskbar.h"

#include <QApplication>
#include <QDir>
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
    baseNews = new Announcer(ui->BaseEdit);
    // The shipped address's positions are read with the field when it opens, not told at start.
    toldPositions = ui->BaseBA->PositionsText();
    describeBaseEdit();

    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);
    setAutoFillBackground(true);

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
    if (std::exchange(supportIdlePending, false))
        QTimer::singleShot(0, SetSup, &TSetupSupporter::AppIdle);
}

void TMainForm::ShowMaximizedOnWorkArea()
{
    placement->showMaximized();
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
        const SheetContent content = PageSheet::read(*this);
        if (!sheetPreview)
            sheetPreview = std::make_unique<SheetPreview>(this);
        sheetPreview->run(content);
    });
}

void TMainForm::SaveSetupSheetasPDF1Click()
{
    ErrorReport::guard([&] {
        const SheetContent content = PageSheet::read(*this);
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
    });
}

void TMainForm::IRQBoxBChange(QObject *)
{
    ErrorReport::guard([&] {
        applyIrq(CardRules::irqPortChosen(JumperGrid::shuntsOf(irqJumpers), CardRules::Port::B,
                                          ui->IRQBoxB->currentIndex()));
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
        // Enter tells the positions again, once: through BaseEditChange when the text changes.
        toldPositions.clear();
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
            toldPositions.clear();
            return;
        }
        ui->BaseFeedbackLabel->setText(BaseAddressEntry::feedback(typed, ui->BaseBA->BaseAddressStr()));
        setBaseEditColor(QApplication::palette(ui->BaseEdit).color(QPalette::Base));
        describeBaseEdit();
    });
}

// The field where the address is typed is described by the switch positions it asks for, so a
// screen reader reads them with the field; Qt announces every description it is given. A reader
// that hears such a change without its words is told the positions once the text names a valid
// address: after the last digit of "300", not a set of positions for "3" and "30" on the way, and
// not again while the text stays on positions already told.
void TMainForm::describeBaseEdit()
{
    const QString positions = ui->BaseBA->PositionsText();
    if (positions != ui->BaseEdit->accessibleDescription())
        ui->BaseEdit->setAccessibleDescription(positions);
    if (!BaseAddressEntry::namesValidAddress(ui->BaseEdit->text(), ui->BaseBA->BaseAddressStr())) {
        toldPositions.clear();
        return;
    }
    if (positions == toldPositions)
        return;
    toldPositions = positions;
    baseNews->Say(positions);
}

void TMainForm::setBaseEditColor(const QColor &color)
{
    QPalette edit = ui->BaseEdit->palette();
    edit.setColor(QPalette::Base, color);
    ui->BaseEdit->setPalette(edit);
}

#pragma once

#include "CardRules.h"
#include "JumperGrid.h"
#include "PageChoices.h"
#include "SheetContent.h"
#include "ThisComputer.h"

#include <QMainWindow>
#include <QSet>

#include <memory>

namespace Ui {
class TMainForm;
}

class Announcer;
class QComboBox;
class RestorePlacement;
class SheetPreview;
class TSetupSupporter;

// The one main window: the card page built from its stored layout, and the menu.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;
    Q_DISABLE_COPY_MOVE(TMainForm)

    // Shows the window maximised on the primary screen's work area; restored, it takes its
    // layout size centred on that area.
    void ShowMaximizedOnWorkArea();

public Q_SLOTS:
    void FormCreate();
    void Exit2Click();
    void Howtousethisprogram1Click();
    void TechnicalSupport1Click();
    void PrintSetupSheet1Click();
    void SaveSetupSheetasPDF1Click();

    // The card page's handlers: each keeps a panel's combo box and its drawn jumpers in step.
    // Setting a control from here runs no handler, so no rule sets off another.
    void ComProtPanelEnter(QObject *Sender);
    void RTSPanelEnter(QObject *Sender);
    void EchoPanelEnter(QObject *Sender);
    void BiasPanelEnter(QObject *Sender);
    void TermPanelEnter(QObject *Sender);
    void IRQPanelEnter(QObject *Sender);
    void COMBoxChange(QObject *Sender);
    void AutoBoxChange(QObject *Sender);
    void EchoBoxChange(QObject *Sender);
    void BiasBoxChange(QObject *Sender);
    void TermBoxChange(QObject *Sender);
    void IRQBoxAChange(QObject *Sender);
    void IRQBoxBChange(QObject *Sender);
    void JumperClick(QObject *Sender);
    void IRQJumperClick(QObject *Sender);
    void AutoJumperClick(QObject *Sender);
    void RTSJumperClick(QObject *Sender);
    void EchoJumperClick(QObject *Sender);
    void Echo2JumperClick(QObject *Sender);
    void Auto2JumperClick(QObject *Sender);
    void RTS2JumperClick(QObject *Sender);
    void BiasJumperClick(QObject *Sender);
    void Bias2JumperClick(QObject *Sender);
    void Term2JumperClick(QObject *Sender);
    void BaseEditKeyPress(QObject *Sender, QChar &Key);
    void BaseEditChange(QObject *Sender);

public:
    // The jumper grids of the protocol and IRQ panels; empty (null) until the panel's first entry.
    const JumperGrid::ProtocolJumpers &ComProtJumpers() const { return comProtJumpers; }
    const JumperGrid::IrqJumpers &IRQJumpers() const { return irqJumpers; }
    // Whether focus has entered the panel yet; before that its combo box selects nothing.
    bool Entered(const QWidget *panel) const { return enteredPanels.contains(panel); }
    // The base address the stored layout gives the card, as it is shipped.
    QString ShippedBaseAddress() const { return shippedBaseAddress; }
    // What the page is set to, without disturbing it.
    PageChoices Choices() const;
    // The setup sheet of those choices.
    SheetContent Sheet() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::TMainForm> ui;
    // The support component: header strip, help and technical-support windows.
    TSetupSupporter *SetSup;

    bool firstEntry(const QWidget *panel);
    void keepHeadingClear();
    void applyIrq(const CardRules::IrqOutcome &outcome);
    void setBaseEditColor(const QColor &color);
    void describeBaseEdit();
    // The field's description and tooltip and the switch's tooltip for `positions` and the notes on
    // the card's block; gives the field's description.
    QString describeBaseNotes(const QString &positions);
    // The index an option's combo box stands for, and the option of each panel.
    int chosenIndex(const QWidget *panel, const QComboBox *box, int noSelection) const;
    int onOffIndex(const QWidget *panel, const QComboBox *box) const;
    int irqIndex(const QComboBox *box) const;
    PageChoices::AddressSwitch addressSwitch() const;
    void describe(PageChoices::Option &option, PageChoices &choices) const;
    // Speaks the switch positions to a screen reader once the typed text names a valid address.
    Announcer *positionsAnnouncer = nullptr;
    // The positions last spoken; empty while the text names no valid address.
    QString spokenPositions;
    // The notes on an IRQ list's choice: its tooltip, and each item's while the list is open.
    void describeIrqChoices();
    // Speaks the notes on the choice the user just made in an IRQ list.
    void speakIrqNotes(QComboBox *box);
    // What this computer already uses, read when the base address or IRQ option opens and when a
    // setup sheet is made.
    ThisComputer::Listing thisComputer;
    // Built at the first print preview and shown again for every later one.
    std::unique_ptr<SheetPreview> sheetPreview;

    JumperGrid::ProtocolJumpers comProtJumpers{};
    JumperGrid::IrqJumpers irqJumpers{};
    QSet<const QWidget *> enteredPanels;
    QString shippedBaseAddress;
    // The support component's one-time set-up waits for the window's first frame.
    bool supportIdlePending = false;
    RestorePlacement *placement = nullptr;
};

#pragma once

#include "CardRules.h"
#include "JumperGrid.h"

#include <QMainWindow>
#include <QSet>

#include <memory>

namespace Ui {
class TMainForm;
}

class Announcer;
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

    // The stored layout's components, by their component names.
    Ui::TMainForm &layout() const { return *ui; }

    // Shows the window maximised on the primary screen's work area; restored, it stands at its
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::TMainForm> ui;
    // The support component: header strip, help and technical-support windows.
    TSetupSupporter *SetSup;

    bool firstEntry(const QWidget *panel);
    void applyIrq(const CardRules::IrqOutcome &outcome);
    void setBaseEditColor(const QColor &color);
    void describeBaseEdit();
    // Tells a screen reader the switch positions once the typed text names a valid address.
    Announcer *baseNews = nullptr;
    // The positions last told; empty while the text names no valid address.
    QString toldPositions;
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

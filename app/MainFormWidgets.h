#pragma once

#include "BaseAddress.h"
#include "BoardImage.h"
#include "ComboBox.h"
#include "KeyEdit.h"
#include "Label.h"
#include "RadioPanel.h"
#include "TwoJumper.h"

#include <QAction>
#include <QMenu>

// The main window's components that tests, benchmarks and the screenshot tour drive, found by
// their component names in the stored layout. A name the layout no longer has is a fatal error.
struct MainFormWidgets
{
    explicit MainFormWidgets(const QWidget &form);
    // Those of `form`, looked up once while the form lives.
    static const MainFormWidgets &of(const QWidget &form);

    QWidget *ClientArea;
    TBoardImage *BoardImage1;
    TRadioPanel *ComProtPanel;
    TRadioPanel *RTSPanel;
    TRadioPanel *EchoPanel;
    TRadioPanel *BiasPanel;
    TRadioPanel *TermPanel;
    TRadioPanel *IRQPanel;
    TRadioPanel *BasePanel;
    TComboBox *COMBox;
    TComboBox *AutoBox;
    TComboBox *EchoBox;
    TComboBox *BiasBox;
    TComboBox *TermBox;
    TComboBox *IRQBoxA;
    TComboBox *IRQBoxB;
    TTwoJumper *AutoJumper;
    TTwoJumper *RTSJumper;
    TTwoJumper *EchoJumper;
    TTwoJumper *Auto2Jumper;
    TTwoJumper *RTS2Jumper;
    TTwoJumper *Echo2Jumper;
    TTwoJumper *BiasJumper;
    TTwoJumper *Bias2Jumper;
    TTwoJumper *Term2Jumper;
    TBaseAddress *BaseBA;
    TKeyEdit *BaseEdit;
    TLabel *BaseFeedbackLabel;
    QMenu *File1;
    QMenu *Help1;
    QAction *PrintSetupSheet1;
    QAction *SaveSetupSheetasPDF1;
    QAction *Exit2;
    QAction *Howtousethisprogram1;
    QAction *TechnicalSupport1;
};

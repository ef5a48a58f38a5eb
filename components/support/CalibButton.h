#pragma once

class QAbstractButton;
class QComboBox;
class QWidget;

// One set of controls a calibration run writes to. Each field is the address of the host's
// own reference to the control, read at every use, so that the host may replace a control
// after registering the record. A null address or a null control is passed over.
struct TCalibButton
{
    // Item n shows the latest line of channel n; the list must already hold the items.
    QComboBox **ResultList = nullptr;
    // Given the Start caption and the host's start handler when a run ends.
    QAbstractButton **RunButton = nullptr;
    // Hidden at every calibration step.
    QWidget **HideControl = nullptr;
};

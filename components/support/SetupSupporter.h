#pragma once

#include "CalibButton.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QTimer;
class DriverLibrary;
class THelpForm;
class TPCIForm;
class TTechForm;

namespace SupportTexts {
struct Settings;
}

// The support component of a card page: the header strip naming the card, the help and
// technical-support windows, the optional list of installed cards, and the timer that opens
// the help window after start-up and drives calibration runs. Its owner is the page's main
// window, which also owns everything the component builds.
class TSetupSupporter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CompanyName READ CompanyName WRITE setCompanyName)
    Q_PROPERTY(QString CardNameA READ CardNameA WRITE setCardNameA)
    Q_PROPERTY(QString CardNameB READ CardNameB WRITE setCardNameB)
    Q_PROPERTY(bool UseCardNameB READ UseCardNameB WRITE setUseCardNameB)
    Q_PROPERTY(QString CallHow READ CallHow WRITE setCallHow)
    Q_PROPERTY(bool MultiPort READ MultiPort WRITE setMultiPort)
    Q_PROPERTY(quint8 Channels READ Channels WRITE setChannels)
    Q_PROPERTY(bool ChangeButtons READ ChangeButtons WRITE setChangeButtons)
    Q_PROPERTY(bool bSeries READ bSeries WRITE setbSeries)

public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;
    using TPCIEvent = std::function<QString(QObject *Sender, qint32 CardIndex)>;
    using TCalibEvent = std::function<QString(QObject *Sender, quint8 Channel, bool &ItsAllBad)>;

    // Records are counted with a byte.
    static constexpr int MaxCalibButtons = 256;
    // The most cards the installed-cards window lists. The count comes from a library outside
    // this program; a machine holds a handful of the maker's cards, and a count far past that
    // would otherwise keep the window filling for as long as the driver cares to claim.
    static constexpr qint32 MaxListedCards = 256;

    explicit TSetupSupporter(QObject *owner);
    Q_DISABLE_COPY_MOVE(TSetupSupporter)

    QString CompanyName() const { return m_companyName; }
    void setCompanyName(const QString &companyName);
    QString CardNameA() const { return m_cardNameA; }
    void setCardNameA(const QString &cardName);
    QString CardNameB() const { return m_cardNameB; }
    void setCardNameB(const QString &cardName);
    bool UseCardNameB() const { return m_useCardNameB; }
    void setUseCardNameB(bool use);
    QString CallHow() const { return m_callHow; }
    void setCallHow(const QString &callHow);
    bool MultiPort() const { return m_multiPort; }
    void setMultiPort(bool multiPort);
    quint8 Channels() const { return m_channels; }
    void setChannels(quint8 channels);
    bool ChangeButtons() const { return m_changeButtons; }
    void setChangeButtons(bool changeButtons);
    bool bSeries() const { return m_bSeries; }
    void setbSeries(bool series);

    // Host events. Assigning OnBeginCalib re-arms the timer.
    const TNotifyEvent &OnBeginCalib() const { return m_onBeginCalib; }
    void setOnBeginCalib(TNotifyEvent handler);
    const TPCIEvent &OnGetCardString() const { return m_onGetCardString; }
    void setOnGetCardString(TPCIEvent handler);
    const TCalibEvent &OnGetCalibString() const { return m_onGetCalibString; }
    void setOnGetCalibString(TCalibEvent handler);
    const TNotifyEvent &OnStopButtonClick() const { return m_onStopButtonClick; }
    void setOnStopButtonClick(TNotifyEvent handler);
    const TNotifyEvent &OnStartButtonClick() const { return m_onStartButtonClick; }
    void setOnStartButtonClick(TNotifyEvent handler);

    // The windows built by BuildWindows; null before it ran or once their owner destroyed them.
    THelpForm *HelpForm() const;
    TTechForm *TechForm() const;
    TPCIForm *PCIForm() const;

    // The controls calibration runs write to, at most MaxCalibButtons of them.
    const QList<TCalibButton> &CalibButtons() const { return m_calibButtons; }
    void setCalibButtons(const QList<TCalibButton> &records);

    // The binding that lists installed cards; the process's own unless a host gives another.
    void setDriverLibrary(DriverLibrary *library);

    bool Calibrating() const { return m_calibrating; }

public Q_SLOTS:
    // The one-time set-up, to be run once the host's main window is up and the event loop
    // runs. Later calls do nothing.
    void AppIdle();
    // Hides the window that directly holds `Sender`, a Close button.
    void CloseButtonClick(QObject *Sender);
    // Shows the installed-cards window in front.
    void DisplayPCIClick(QObject *Sender);

public:
    // Builds the header strip and the windows, then arms the timer for the help window.
    void BuildWindows();
    // Stops the timer and starts it afresh while the help window is pending or a run goes on.
    void UpdateTimer();
    // One tick: shows the pending help window, or else takes one calibration step.
    void TimerTick();

    // Starts (true) or stops (false) a calibration run.
    void SetCalibrating(bool Value);
    // Ends a run, handing the run buttons back to the host's start handler when ChangeButtons.
    void EndCalib();
    // Writes "Channel <n>", a tab and `Text` over item `Channel` of every result list.
    void ShowChannelString(quint8 Channel, const QString &Text);

private:
    SupportTexts::Settings Settings() const;
    QWidget *MainWindow() const;
    void BuildCardsList(const SupportTexts::Settings &settings, QLabel *header);
    void CalibrationStep();

    QString m_companyName;
    QString m_cardNameA;
    QString m_cardNameB;
    bool m_useCardNameB = false;
    QString m_callHow;
    bool m_multiPort = false;
    quint8 m_channels = 8;
    bool m_changeButtons = true;
    bool m_bSeries = true;
    TPCIEvent m_onGetCardString;
    TCalibEvent m_onGetCalibString;
    TNotifyEvent m_onStopButtonClick;
    TNotifyEvent m_onStartButtonClick;

    bool m_helpPending = false;
    bool m_calibrating = false;
    bool m_built = false;
    QTimer *m_timer;
    TNotifyEvent m_onBeginCalib;

    QPointer<TPCIForm> m_pciForm;
    QPointer<THelpForm> m_helpForm;
    QPointer<TTechForm> m_techForm;
    QList<TCalibButton> m_calibButtons;
    DriverLibrary *m_driverLibrary;
};

#include "SetupSupporter.h"

#include "Anchors.h"
#include "DriverLibrary.h"
#include "ErrorReport.h"
#include "HelpForm.h"
#include "HelpScaling.h"
#include "LayoutFont.h"
#include "MessageDialog.h"
#include "PCIForm.h"
#include "RtfReader.h"
#include "SupportTexts.h"
#include "TechForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace {

// Both the wait before the help window appears and the pause between calibration steps.
constexpr int TimerPeriodMs = 100;

// A window that is being shown comes up in front anyway; one already open is raised.
void bringToFront(QWidget *window)
{
    if (window->isVisible())
        window->raise();
    else
        window->show();
}

} // namespace

TSetupSupporter::TSetupSupporter(QObject *owner)
    : QObject(owner), m_timer(new QTimer(this)), m_driverLibrary(&DriverLibrary::Process())
{
    m_timer->setObjectName(QStringLiteral("SupportTimer"));
    connect(m_timer, &QTimer::timeout, this, &TSetupSupporter::TimerTick);
}

void TSetupSupporter::setCompanyName(const QString &companyName)
{
    m_companyName = companyName;
}

void TSetupSupporter::setCardNameA(const QString &cardName)
{
    m_cardNameA = cardName;
}

void TSetupSupporter::setCardNameB(const QString &cardName)
{
    m_cardNameB = cardName;
}

void TSetupSupporter::setUseCardNameB(bool use)
{
    m_useCardNameB = use;
}

void TSetupSupporter::setCallHow(const QString &callHow)
{
    m_callHow = callHow;
}

void TSetupSupporter::setMultiPort(bool multiPort)
{
    m_multiPort = multiPort;
}

void TSetupSupporter::setChannels(quint8 channels)
{
    m_channels = channels;
}

void TSetupSupporter::setChangeButtons(bool changeButtons)
{
    m_changeButtons = changeButtons;
}

void TSetupSupporter::setbSeries(bool series)
{
    m_bSeries = series;
}

void TSetupSupporter::setOnBeginCalib(TNotifyEvent handler)
{
    m_onBeginCalib = std::move(handler);
    UpdateTimer();
}

void TSetupSupporter::setOnGetCardString(TPCIEvent handler)
{
    // Whether this handler is set when the windows are built decides if there is a cards window
    // and a menu entry for it; setting it later adds neither.
    m_onGetCardString = std::move(handler);
}

void TSetupSupporter::setOnGetCalibString(TCalibEvent handler)
{
    m_onGetCalibString = std::move(handler);
}

void TSetupSupporter::setOnStopButtonClick(TNotifyEvent handler)
{
    m_onStopButtonClick = std::move(handler);
}

void TSetupSupporter::setOnStartButtonClick(TNotifyEvent handler)
{
    m_onStartButtonClick = std::move(handler);
}

THelpForm *TSetupSupporter::HelpForm() const
{
    return m_helpForm;
}

TTechForm *TSetupSupporter::TechForm() const
{
    return m_techForm;
}

TPCIForm *TSetupSupporter::PCIForm() const
{
    // Set by BuildCardsList(), so there is a cards window only if a card handler was assigned
    // before the build.
    return m_pciForm;
}

void TSetupSupporter::setCalibButtons(const QList<TCalibButton> &records)
{
    // Checked before the assignment, so a list that is too long leaves the earlier records in
    // place.
    if (records.size() > MaxCalibButtons)
        throw std::length_error("A support component holds at most 256 calibration records");
    m_calibButtons = records;
}

void TSetupSupporter::setDriverLibrary(DriverLibrary *library)
{
    m_driverLibrary = library ? library : &DriverLibrary::Process();
}

SupportTexts::Settings TSetupSupporter::Settings() const
{
    SupportTexts::Settings settings;
    settings.CompanyName = m_companyName;
    settings.CardNameA = m_cardNameA;
    settings.CardNameB = m_cardNameB;
    settings.CallHow = m_callHow;
    settings.UseCardNameB = m_useCardNameB;
    settings.MultiPort = m_multiPort;
    settings.bSeries = m_bSeries;
    // Tells the texts whether a cards window will exist, by the same test BuildWindows() uses to
    // create it.
    settings.ListsCards = bool(m_onGetCardString);
    return settings;
}

QWidget *TSetupSupporter::MainWindow() const
{
    auto *window = qobject_cast<QWidget *>(parent());
    // The owner is accepted as any QObject on construction; that it is a widget is only checked
    // here, when a window first needs a parent.
    if (!window)
        throw std::logic_error("The support component needs the main window as its owner");
    return window;
}

void TSetupSupporter::AppIdle()
{
    if (m_built)
        return;
    // Set before the build, so that an idle call arriving during it does not start a second one,
    // and a build that fails is not repeated at each idle.
    m_built = true;
    ErrorReport::guard([this] { BuildWindows(); });
}

void TSetupSupporter::BuildWindows()
{
    QWidget *mainWindow = MainWindow();
    const SupportTexts::Settings settings = Settings();
    // The help window's wait starts at the idle moment itself: building the windows below runs
    // inside it, instead of putting the help window off by as long as the building takes.
    m_helpPending = true;
    UpdateTimer();

    // The header runs across the top of the client area. It sits beneath the other controls,
    // so that the board picture, which places itself, is never covered by it.
    auto *mainForm = qobject_cast<QMainWindow *>(mainWindow);
    QWidget *clientArea = mainForm && mainForm->centralWidget() ? mainForm->centralWidget() : mainWindow;
    auto *header = new QLabel(clientArea);
    header->setObjectName(QStringLiteral("HeaderLabel"));
    // The caption is built from settings: text that looks like markup is shown as it stands.
    header->setTextFormat(Qt::PlainText);
    header->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    header->setFont(LayoutFont::make(QStringLiteral("Tahoma"), 24, true)); // 18 points at 96 pixels per inch
    QPalette headerPalette = header->palette();
    headerPalette.setColor(QPalette::WindowText, Qt::black);
    header->setPalette(headerPalette);
    header->setGeometry(0, 0, clientArea->width(), header->sizeHint().height());
    Anchor::setAnchors(header, Anchor::akLeft | Anchor::akTop | Anchor::akRight);
    header->lower();
    header->show();

    m_helpForm = new THelpForm(mainWindow);
    Rtf::read(SupportTexts::HelpDocument(settings), m_helpForm->HelpRich()->document());
    if (const QScreen *screen = mainWindow->screen()) {
        const double factor = HelpScaling::Factor(screen->geometry().size());
        const QSize scaled = HelpScaling::Scaled(m_helpForm->size(), factor);
        m_helpForm->resize(scaled.width(), m_helpForm->height());
        m_helpForm->resize(m_helpForm->width(), scaled.height());
    }

    m_techForm = new TTechForm(mainWindow);
    m_techForm->TechMemo()->setPlainText(SupportTexts::SupportText(settings));
    QPushButton *techClose = m_techForm->CloseButton();
    connect(techClose, &QPushButton::clicked, this, [this, techClose] { CloseButtonClick(techClose); });

    if (m_onGetCardString) {
        BuildCardsList(settings, header);
    } else {
        header->setText(SupportTexts::SettingsTitle(settings));
    }

    QTimer::singleShot(0, m_helpForm, [help = m_helpForm] { ErrorReport::guard([help] { help->PrepareFirstShow(); }); });
}

void TSetupSupporter::BuildCardsList(const SupportTexts::Settings &settings, QLabel *header)
{
    QWidget *mainWindow = MainWindow();

    auto *mainForm = qobject_cast<QMainWindow *>(mainWindow);
    if (auto *menuBar = mainForm ? qobject_cast<QMenuBar *>(mainForm->menuWidget()) : nullptr) {
        for (QAction *item : menuBar->actions()) {
            if (item->text() != QLatin1String("&File") || !item->menu())
                continue;
            QMenu *fileMenu = item->menu();
            auto *entry = new QAction(SupportTexts::DisplayCardsCaption(settings), fileMenu);
            entry->setObjectName(QStringLiteral("DisplayPCI"));
            connect(entry, &QAction::triggered, this, [this, entry] { DisplayPCIClick(entry); });
            fileMenu->insertAction(fileMenu->actions().value(0), entry);
            break;
        }
    }

    m_pciForm = new TPCIForm(mainWindow);
    m_pciForm->setWindowTitle(SupportTexts::CardsWindowCaption(settings));
    QPushButton *pciClose = m_pciForm->CloseButton();
    connect(pciClose, &QPushButton::clicked, this, [this, pciClose] { CloseButtonClick(pciClose); });
    m_pciForm->show();

    QPlainTextEdit *memo = m_pciForm->PCIMemo();
    m_driverLibrary->LoadDriverLibrary();
    if (!m_driverLibrary->DriverAvailable()) {
        memo->setPlainText(SupportTexts::NoDriverText(DriverLibrary::FileName()));
        header->setText(SupportTexts::NoDriverTitle(settings));
        return;
    }

    bool cardsFound = false;
    const qint32 count = m_driverLibrary->GetNumCards();
    const qint32 listed = std::min(count, MaxListedCards);
    if (count > 0) {
        memo->clear();
        for (qint32 index = 0; index < listed; ++index) {
            const QString text = m_onGetCardString(this, index);
            if (!text.isEmpty()) {
                memo->appendPlainText(text);
                cardsFound = true;
            }
        }
    }
    if (cardsFound) {
        header->setText(SupportTexts::SettingsTitle(settings));
    } else {
        memo->setPlainText(SupportTexts::NoCardFound);
        header->setText(SupportTexts::NoCardTitle(settings));
    }
    if (count > listed)
        memo->appendPlainText(SupportTexts::CardsCutText(count, listed));
}

void TSetupSupporter::CloseButtonClick(QObject *Sender)
{
    ErrorReport::guard([Sender] {
        // Hides the button's direct parent, which lets one handler serve both windows; a close
        // button nested in a panel would hide only the panel.
        if (auto *button = qobject_cast<QWidget *>(Sender); button && button->parentWidget())
            button->parentWidget()->hide();
    });
}

void TSetupSupporter::DisplayPCIClick(QObject *Sender)
{
    Q_UNUSED(Sender)
    ErrorReport::guard([this] {
        if (!m_pciForm)
            return;
        bringToFront(m_pciForm);
        // Raising a window that is already open does not give it the keyboard, so it is activated
        // as well.
        m_pciForm->activateWindow();
    });
}

// The one place that starts or stops the timer, to be called after either flag changes. Stopping
// first makes a running timer begin a full period again.
void TSetupSupporter::UpdateTimer()
{
    m_timer->stop();
    if (m_calibrating || m_helpPending)
        m_timer->start(TimerPeriodMs);
}

void TSetupSupporter::TimerTick()
{
    ErrorReport::guard([this] {
        // The help window takes a whole tick for itself; a calibration already under way continues
        // at the next one.
        if (m_helpPending) {
            if (m_helpForm)
                bringToFront(m_helpForm);
            m_helpPending = false;
            // Stops the timer now that the help window is up, unless a calibration still needs it.
            UpdateTimer();
            return;
        }
        CalibrationStep();
    });
}

void TSetupSupporter::SetCalibrating(bool Value)
{
    // Setting the same value again must not restart the timer's period, which would put off the
    // next step.
    if (Value == m_calibrating)
        return;
    m_calibrating = Value;
    UpdateTimer();
}

void TSetupSupporter::CalibrationStep()
{
    // Called at the start of every step, not just once per run.
    if (m_onBeginCalib)
        m_onBeginCalib(this);

    if (!m_onGetCalibString) {
        // The run stops before the box opens, so no step can start behind it.
        SetCalibrating(false);
        MessageDialog::ask(QMessageBox::Warning, QStringLiteral("OnGetCalibString Not Assigned"),
                           QStringLiteral("Error: calibration begun, but OnGetCalibString isn't assigned."),
                           QMessageBox::Ok, QMessageBox::Ok);
        EndCalib();
        return;
    }

    for (const TCalibButton &record : std::as_const(m_calibButtons)) {
        // Both the record's pointer and the control pointer it leads to may be null. They are
        // followed at each step, so the control found is the current one.
        if (QWidget *control = record.HideControl ? *record.HideControl : nullptr)
            control->hide();
    }

    // The same flag goes to the handler for every channel, and the run continues only if it ends
    // up false. With no channels it stays true, which counts as total failure.
    bool itsAllBad = true;
    for (int channel = 0; channel < m_channels; ++channel)
        ShowChannelString(quint8(channel), m_onGetCalibString(this, quint8(channel), itsAllBad));

    if (!itsAllBad)
        return;
    SetCalibrating(false);
    const QMessageBox::StandardButton answer = MessageDialog::ask(
        QMessageBox::Warning, QStringLiteral("Total A/D failure"),
        QStringLiteral("Total A/D failure. The card may not be installed, or it may be installed at a different "
                       "base address."),
        QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel);
    // Retry starts the timer again, so the next step comes a full period later; any other answer
    // ends the run and resets the buttons.
    if (answer == QMessageBox::Retry)
        SetCalibrating(true);
    else
        EndCalib();
}

void TSetupSupporter::EndCalib()
{
    // Without this option the host's buttons keep their captions and handlers, and only the run is
    // stopped.
    if (m_changeButtons) {
        for (const TCalibButton &record : std::as_const(m_calibButtons)) {
            QAbstractButton *button = record.RunButton ? *record.RunButton : nullptr;
            if (!button)
                continue;
            // The button gets exactly one click handler, as a replaced event would have: the
            // host's stop handler, or whatever it had during the run, goes.
            disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            // The handler is copied into the connection, so one assigned later takes effect only
            // at the next EndCalib(). The button is the context, which ends the connection along
            // with it.
            if (const TNotifyEvent handler = m_onStartButtonClick) {
                connect(button, &QAbstractButton::clicked, button,
                        [handler, button] { ErrorReport::guard([&] { handler(button); }); });
            }
            button->setText(QStringLiteral("Start"));
        }
    }
    // Changes nothing when CalibrationStep() has already stopped the run, but is needed when
    // EndCalib() is called while it is still going.
    SetCalibrating(false);
}

void TSetupSupporter::ShowChannelString(quint8 Channel, const QString &Text)
{
    const QString line = QStringLiteral("Channel ") + QString::number(Channel) + QLatin1Char('\t') + Text;
    for (const TCalibButton &record : std::as_const(m_calibButtons)) {
        QComboBox *list = record.ResultList ? *record.ResultList : nullptr;
        if (!list)
            continue;
        // The result lists must already hold one item per channel, since items are replaced and
        // not added: channel 3 needs at least 4 items. Lists of earlier records have been updated
        // by the time this throws.
        if (Channel >= list->count()) {
            throw std::out_of_range(QStringLiteral("List index out of bounds (%1): the result list holds %2 items")
                                        .arg(Channel)
                                        .arg(list->count())
                                        .toStdString());
        }
        list->setItemText(Channel, line);
    }
}

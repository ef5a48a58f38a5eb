/*
 * Tests the calibration run of TSetupSupporter against a small host page of lists and buttons.
 * init() builds a fresh window, supporter and page and replaces the message box and error report
 * with recorders; a test then registers the page if it needs it, sets the host's handlers and
 * starts the run. The steps come from the supporter's timer, so tests wait in the event loop and
 * then examine the recorded boxes, errors and calls. cleanup() fails a test that leaves an error
 * in the list, so tests that provoke errors clear it themselves.
 */
#include "ErrorReport.h"
#include "HelpForm.h"
#include "MessageDialog.h"
#include "SetupSupporter.h"

#include <QComboBox>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// One message box as the answerer received it, with the supporter's state at that moment.
struct Box
{
    QMessageBox::Icon icon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
    // These two are sampled inside the answerer, before it returns an answer, so they tell whether
    // the run had been halted by the time the box came up.
    bool calibratingWhileShown;
    bool timerRunningWhileShown;
};

const QString totalFailureText = QStringLiteral(
    "Total A/D failure. The card may not be installed, or it may be installed at a different base address.");

// One host page with two sets of calibration controls, reached through the host's own
// references as a real page would hold them.
struct Page
{
    QComboBox *list1 = nullptr;
    QComboBox *list2 = nullptr;
    QAbstractButton *run1 = nullptr;
    QAbstractButton *run2 = nullptr;
    QWidget *hide1 = nullptr;
    QWidget *hide2 = nullptr;
};

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one, and
// once per row for a test that has a _data slot.
class TestCalibration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void oneStepAsksEveryChannelInOrder();
    void clearedFlagKeepsTheRunGoing();
    void totalFailureOffersRetryOrCancel_data();
    void totalFailureOffersRetryOrCancel();
    void missingCalibHandlerEndsTheRun();
    void noChannelsIsATotalFailure();
    void emptyRecordListStillAsksTheHost();
    void changeButtonsOffLeavesTheButtons();
    void shortResultListIsReportedAndRetried();
    void hostErrorIsReportedAndTheRunGoesOn();
    void pendingHelpComesBeforeTheFirstStep();
    void setCalibratingTwiceChangesNothing();
    void recordsAreCountedWithAByte();
    void realFailureBoxDefaultsToCancel();

private:
    void registerPage();
    QStringList items(QComboBox *list) const;

    // Owns the supporter, the lists, the buttons and the panes as child widgets or objects; the
    // raw pointers below are valid only until cleanup() resets it.
    std::unique_ptr<QWidget> m_window;
    TSetupSupporter *m_supporter = nullptr;
    QTimer *m_timer = nullptr;
    Page m_page;
    QList<Box> m_boxes;
    // Scripted answers, taken from the front, one for each box.
    QList<QMessageBox::StandardButton> m_answers;
    QStringList m_errors;
    // Host handlers append here in the order they run, so a test can check both which handlers ran
    // and in what sequence.
    QStringList m_calls;
};

void TestCalibration::init()
{
    m_boxes.clear();
    m_answers.clear();
    m_errors.clear();
    m_calls.clear();
    ErrorReport::setHandler([this](const QString &message) { m_errors << message; });
    // The answerer reads m_supporter and m_timer only when a box opens, so it can be installed
    // before they are created.
    MessageDialog::setAnswerer([this](QMessageBox::Icon icon, const QString &caption, const QString &text,
                                      QMessageBox::StandardButtons buttons) {
        m_boxes << Box{icon, caption, text, buttons, m_supporter->Calibrating(), m_timer->isActive()};
        // With no scripted answer left the box is cancelled, which ends a failing run instead of
        // retrying it without end.
        return m_answers.isEmpty() ? QMessageBox::Cancel : m_answers.takeFirst();
    });

    m_window = std::make_unique<QWidget>();
    m_supporter = new TSetupSupporter(m_window.get());
    // The supporter's timer is reached as its child object, so tests can watch its ticks and
    // whether it is running.
    m_timer = m_supporter->findChild<QTimer *>();
    QVERIFY(m_timer);

    m_page = Page();
    const auto list = [this] {
        auto *combo = new QComboBox(m_window.get());
        // The "item n" texts mark rows the supporter has not written to.
        for (int item = 0; item < 8; ++item)
            combo->addItem(QStringLiteral("item %1").arg(item));
        return combo;
    };
    m_page.list1 = list();
    m_page.list2 = list();
    // Both buttons begin as "Stop", so a later "Start" shows that the supporter has reset them.
    m_page.run1 = new QPushButton(QStringLiteral("Stop"), m_window.get());
    m_page.run2 = new QPushButton(QStringLiteral("Stop"), m_window.get());
    m_page.hide1 = new QWidget(m_window.get());
    m_page.hide2 = new QWidget(m_window.get());
    // Stands for the host's own stop handler; the tests check when it is still connected and when
    // it has been replaced.
    for (QAbstractButton *run : {m_page.run1, m_page.run2})
        connect(run, &QAbstractButton::clicked, this, [this] { m_calls << QStringLiteral("stop"); });
    // The controls are created before the window is shown, so they become visible with it and
    // isHidden() later tells whether the supporter hid them.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestCalibration::cleanup()
{
    // The window goes first, so whatever the supporter reports while it is destroyed still reaches
    // the recorders.
    m_window.reset();
    MessageDialog::setAnswerer({});
    ErrorReport::setHandler({});
    // Kept last because QVERIFY2 returns on failure, which would leave the handlers installed.
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
}

void TestCalibration::registerPage()
{
    // The records hold the addresses of the pointers in m_page, not the widgets themselves, so
    // m_page has to stay in place while the supporter uses them.
    m_supporter->setCalibButtons(
        {{&m_page.list1, &m_page.run1, &m_page.hide1}, {&m_page.list2, &m_page.run2, &m_page.hide2}});
    m_supporter->setOnStartButtonClick(
        [this](QObject *sender) { m_calls << QStringLiteral("start from ") + sender->objectName(); });
    // The start handler reads the name at click time, which lets a test tell the buttons apart:
    // "start from run1" or "start from run2".
    m_page.run1->setObjectName(QStringLiteral("run1"));
    m_page.run2->setObjectName(QStringLiteral("run2"));
}

QStringList TestCalibration::items(QComboBox *list) const
{
    QStringList texts;
    for (int item = 0; item < list->count(); ++item)
        texts << list->itemText(item);
    return texts;
}

void TestCalibration::oneStepAsksEveryChannelInOrder()
{
    registerPage();
    QList<int> asked;
    m_supporter->setOnBeginCalib([this](QObject *sender) {
        // QCOMPARE inside a lambda returns from the lambda alone; the failure is still recorded
        // for the test.
        QCOMPARE(sender, m_supporter);
        m_calls << QStringLiteral("begin");
    });
    m_supporter->setOnGetCalibString([&asked, this](QObject *, quint8 channel, bool &itsAllBad) {
        asked << channel;
        m_calls << QStringLiteral("channel");
        itsAllBad = false;
        return channel == 3 ? QStringLiteral("2.5 V") : QStringLiteral("%1.0 V").arg(channel);
    });
    m_supporter->SetCalibrating(true);
    QVERIFY(m_timer->isActive());
    // All eight channels are asked within one step, and the run is stopped at once so that a
    // second step does not add to the list.
    QTRY_COMPARE(asked.size(), 8);
    m_supporter->SetCalibrating(false);

    QCOMPARE(asked, QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(m_calls.first(), QStringLiteral("begin"));
    QCOMPARE(m_calls.count(QStringLiteral("begin")), 1);
    for (QComboBox *list : {m_page.list1, m_page.list2}) {
        // Still 8 rows: results replace the item texts and are not appended.
        QCOMPARE(list->count(), 8);
        QCOMPARE(list->itemText(3), QStringLiteral("Channel 3\t2.5 V"));
        QCOMPARE(list->itemText(0), QStringLiteral("Channel 0\t0.0 V"));
        QCOMPARE(list->itemText(7), QStringLiteral("Channel 7\t7.0 V"));
    }
    // SetCalibrating(false) stops the timer but does not bring the hidden widgets back; the end of
    // a run through EndCalib() does that.
    QVERIFY(m_page.hide1->isHidden());
    QVERIFY(m_page.hide2->isHidden());
    QVERIFY(m_boxes.isEmpty());
    QVERIFY(!m_timer->isActive());
}

void TestCalibration::clearedFlagKeepsTheRunGoing()
{
    registerPage();
    // Which tick of the support timer ran each step: counted after the component's own handler,
    // so a step taken in tick n sees n earlier ticks.
    int ticks = 0;
    QList<int> stepTicks;
    QObject counter;
    // The local counter is the connection's context, so the connection ends with it and the lambda
    // cannot run after ticks is gone.
    connect(m_timer, &QTimer::timeout, &counter, [&] { ++ticks; });
    m_supporter->setOnBeginCalib([&](QObject *) { stepTicks << ticks; });
    m_supporter->setOnGetCalibString([](QObject *, quint8 channel, bool &itsAllBad) {
        // One channel clearing the flag is enough: the other seven leave it as they got it, and
        // the step still must not count as a total failure.
        if (channel == 5)
            itsAllBad = false;
        return QStringLiteral("ok");
    });
    m_supporter->SetCalibrating(true);
    // Starting the run takes no step by itself; the first one waits for the first tick.
    QVERIFY(stepTicks.isEmpty());
    QTRY_VERIFY(stepTicks.size() >= 4);
    m_supporter->SetCalibrating(false);

    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(m_timer->interval(), 100);
    // The recorded values must be 0, 1, 2, 3 and so on: one step in every tick, none skipped and
    // none doubled.
    for (int step = 0; step < stepTicks.size(); ++step)
        QCOMPARE(stepTicks[step], step);
    QCOMPARE(m_page.run1->text(), QStringLiteral("Stop"));

    // Steps come only from the timer's ticks.
    QVERIFY(!m_timer->isActive());
}

void TestCalibration::totalFailureOffersRetryOrCancel_data()
{
    QTest::addColumn<bool>("retry");

    QTest::newRow("Retry gives one more step 100 ms later") << true;
    QTest::newRow("Cancel ends the run and resets the buttons") << false;
}

void TestCalibration::totalFailureOffersRetryOrCancel()
{
    QFETCH(bool, retry);

    registerPage();
    int begins = 0;
    m_supporter->setOnBeginCalib([&begins](QObject *) { ++begins; });
    // The flag is never cleared here, so each step ends as a total failure although every channel
    // returned a text.
    m_supporter->setOnGetCalibString([](QObject *, quint8, bool &) { return QStringLiteral("0.0 V"); });
    // With Retry the second step fails as well and takes the closing Cancel. In the Cancel row
    // that second answer stays unused.
    m_answers << (retry ? QMessageBox::Retry : QMessageBox::Cancel) << QMessageBox::Cancel;
    m_supporter->SetCalibrating(true);
    QTRY_COMPARE(m_boxes.size(), 1);

    const Box box = m_boxes.first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.caption, QStringLiteral("Total A/D failure"));
    QCOMPARE(box.text, totalFailureText);
    QCOMPARE(box.buttons, QMessageBox::Retry | QMessageBox::Cancel);
    // The run must be halted while the box is open, since a tick in the box's event loop could
    // otherwise take another step and open a second box.
    QVERIFY(!box.calibratingWhileShown);
    QVERIFY(!box.timerRunningWhileShown);
    // The results are written to the lists even when the step turns out to be a total failure.
    QCOMPARE(m_page.list1->itemText(7), QStringLiteral("Channel 7\t0.0 V"));

    if (retry) {
        // Retry turns the run back on without touching the buttons, and the next step comes with a
        // later tick.
        QVERIFY(m_supporter->Calibrating());
        QCOMPARE(m_page.run1->text(), QStringLiteral("Stop"));
        QTRY_COMPARE(m_boxes.size(), 2);
        QCOMPARE(begins, 2);
    } else {
        QCOMPARE(begins, 1);
    }
    // The second box was cancelled: the run is over and the buttons are the host's Start buttons.
    QVERIFY(!m_supporter->Calibrating());
    QVERIFY(!m_timer->isActive());
    QCOMPARE(m_page.run1->text(), QStringLiteral("Start"));
    QCOMPARE(m_page.run2->text(), QStringLiteral("Start"));
    QTest::mouseClick(m_page.run2, Qt::LeftButton);
    // A single entry shows that the host's "stop" handler no longer runs on this button.
    QCOMPARE(m_calls, QStringList({"start from run2"}));
}

void TestCalibration::missingCalibHandlerEndsTheRun()
{
    registerPage();
    m_supporter->setOnBeginCalib([this](QObject *) { m_calls << QStringLiteral("begin"); });
    m_supporter->SetCalibrating(true);
    QTRY_COMPARE(m_boxes.size(), 1);

    // The begin handler runs before the missing string handler is noticed, and only once because
    // the run then ends.
    QCOMPARE(m_calls, QStringList({"begin"}));
    const Box box = m_boxes.first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.caption, QStringLiteral("OnGetCalibString Not Assigned"));
    QCOMPARE(box.text, QStringLiteral("Error: calibration begun, but OnGetCalibString isn't assigned."));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!box.calibratingWhileShown);
    QVERIFY(!box.timerRunningWhileShown);
    QVERIFY(!m_supporter->Calibrating());
    QCOMPARE(m_page.run1->text(), QStringLiteral("Start"));
    // Ending the run shows the hidden widget again.
    QVERIFY(!m_page.hide1->isHidden());
    // No tick is left to take another step and open another box.
    QVERIFY(!m_timer->isActive());
}

void TestCalibration::noChannelsIsATotalFailure()
{
    registerPage();
    // Without channels no handler call can clear the flag, so the step fails in the same way as
    // one where every channel is bad.
    m_supporter->setChannels(0);
    int asked = 0;
    m_supporter->setOnGetCalibString([&asked](QObject *, quint8, bool &itsAllBad) {
        ++asked;
        itsAllBad = false;
        return QString();
    });
    m_supporter->SetCalibrating(true);
    QTRY_COMPARE(m_boxes.size(), 1);
    QCOMPARE(asked, 0);
    QCOMPARE(m_boxes.first().text, totalFailureText);
    // No channel was asked, so no row was rewritten.
    QCOMPARE(items(m_page.list1).first(), QStringLiteral("item 0"));
}

void TestCalibration::emptyRecordListStillAsksTheHost()
{
    // registerPage() is left out on purpose here: the supporter has no records, yet asks its
    // default eight channels and reports the failure.
    int asked = 0;
    m_supporter->setOnStartButtonClick([this](QObject *) { m_calls << QStringLiteral("start"); });
    m_supporter->setOnGetCalibString([&asked](QObject *, quint8, bool &) {
        ++asked;
        return QStringLiteral("x");
    });
    m_supporter->SetCalibrating(true);
    QTRY_COMPARE(m_boxes.size(), 1);
    QCOMPARE(asked, 8);
    QVERIFY(!m_supporter->Calibrating());
    // Widgets that are in no record keep their text and visibility through the whole run.
    QCOMPARE(items(m_page.list1).first(), QStringLiteral("item 0"));
    QVERIFY(!m_page.hide1->isHidden());
    QCOMPARE(m_page.run1->text(), QStringLiteral("Stop"));
}

void TestCalibration::changeButtonsOffLeavesTheButtons()
{
    registerPage();
    m_supporter->setChangeButtons(false);
    m_supporter->SetCalibrating(true);
    // EndCalib() is called directly, before a tick has come, so no step is taken in this test.
    m_supporter->EndCalib();
    QVERIFY(!m_supporter->Calibrating());
    QVERIFY(!m_timer->isActive());
    QCOMPARE(m_page.run1->text(), QStringLiteral("Stop"));
    QTest::mouseClick(m_page.run1, Qt::LeftButton);
    QCOMPARE(m_calls, QStringList({"stop"}));

    // With ChangeButtons on, the host's own stop handler is replaced, not joined.
    m_supporter->setChangeButtons(true);
    m_supporter->EndCalib();
    QTest::mouseClick(m_page.run1, Qt::LeftButton);
    QCOMPARE(m_calls, QStringList({"stop", "start from run1"}));

    // No start handler held: the button is left without any.
    m_supporter->setOnStartButtonClick({});
    m_supporter->EndCalib();
    QTest::mouseClick(m_page.run1, Qt::LeftButton);
    // Still the two earlier entries: the click reached neither the old stop handler nor the
    // removed start handler.
    QCOMPARE(m_calls.size(), 2);
}

void TestCalibration::shortResultListIsReportedAndRetried()
{
    registerPage();
    // Cuts list2 to rows 0 to 2, so that writing channel 3 must fail there.
    while (m_page.list2->count() > 3)
        m_page.list2->removeItem(m_page.list2->count() - 1);
    int begins = 0;
    m_supporter->setOnBeginCalib([&begins](QObject *) { ++begins; });
    m_supporter->setOnGetCalibString([](QObject *, quint8, bool &itsAllBad) {
        itsAllBad = false;
        return QStringLiteral("v");
    });
    m_supporter->SetCalibrating(true);
    // Two errors mean that the failed step was tried again at a later tick instead of ending the
    // run.
    QTRY_COMPARE(m_errors.size(), 2);
    m_supporter->SetCalibrating(false);

    QVERIFY(m_errors.first().contains(QStringLiteral("(3)")));
    QVERIFY(begins >= 2);
    QCOMPARE(items(m_page.list2), QStringList({"Channel 0\tv", "Channel 1\tv", "Channel 2\tv"}));
    // The records are served in order within a channel: list1 already has channel 3 when list2
    // fails, and channel 4 is never reached in either list.
    QCOMPARE(m_page.list1->itemText(3), QStringLiteral("Channel 3\tv"));
    QCOMPARE(m_page.list1->itemText(4), QStringLiteral("item 4"));
    QVERIFY(m_boxes.isEmpty());
    // These errors were expected; left in the list they would fail the test in cleanup().
    m_errors.clear();
}

void TestCalibration::hostErrorIsReportedAndTheRunGoesOn()
{
    registerPage();
    int begins = 0;
    // Throws on the first step only, so the second one shows that the run has survived the
    // exception.
    m_supporter->setOnBeginCalib([&begins](QObject *) {
        if (++begins == 1)
            throw std::runtime_error("the card did not answer");
    });
    m_supporter->setOnGetCalibString([](QObject *, quint8, bool &itsAllBad) {
        itsAllBad = false;
        return QStringLiteral("v");
    });
    m_supporter->SetCalibrating(true);
    QTRY_COMPARE(begins, 2);
    // The text of the exception is what gets reported, once.
    QCOMPARE(m_errors, QStringList({"the card did not answer"}));
    QVERIFY(m_supporter->Calibrating());
    // The second step goes on past the begin handler and writes its results.
    QTRY_COMPARE(m_page.list1->itemText(0), QStringLiteral("Channel 0\tv"));
    m_supporter->SetCalibrating(false);
    m_errors.clear();
}

void TestCalibration::pendingHelpComesBeforeTheFirstStep()
{
    // Uses a main window and supporter of its own instead of the ones from init().
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *supporter = new TSetupSupporter(&window);
    supporter->AppIdle();
    THelpForm *help = supporter->HelpForm();

    int steps = 0;
    bool helpShownAtFirstStep = false;
    supporter->setOnBeginCalib([&](QObject *) {
        // Sampled only at the first step, to catch whether the help form came up ahead of the
        // host's begin handler.
        if (++steps == 1)
            helpShownAtFirstStep = help->isVisible();
    });
    supporter->setOnGetCalibString([](QObject *, quint8, bool &itsAllBad) {
        itsAllBad = false;
        return QString();
    });
    supporter->SetCalibrating(true);
    // Starting the run does not show the help at once; that happens during the first tick, before
    // the step.
    QVERIFY(!help->isVisible());
    QTRY_COMPARE(steps, 1);
    QVERIFY(helpShownAtFirstStep);
    supporter->SetCalibrating(false);
}

void TestCalibration::setCalibratingTwiceChangesNothing()
{
    m_supporter->setOnGetCalibString([](QObject *, quint8, bool &itsAllBad) {
        itsAllBad = false;
        return QString();
    });
    m_supporter->SetCalibrating(true);
    // Set again five times a period: were each call to re-arm the timer, no tick would ever come.
    int ticks = 0;
    QObject counter;
    connect(m_timer, &QTimer::timeout, &counter, [&ticks] { ++ticks; });
    QTimer again;
    connect(&again, &QTimer::timeout, &counter, [this] { m_supporter->SetCalibrating(true); });
    // With the 100 ms interval this calls SetCalibrating(true) every 20 ms, so a timer restarted
    // by each call would never run out.
    again.start(m_timer->interval() / 5);
    QTRY_VERIFY(ticks >= 2);
    again.stop();
    m_supporter->SetCalibrating(false);
    // The second call finds the run already stopped and must change nothing either.
    m_supporter->SetCalibrating(false);
    QVERIFY(!m_timer->isActive());
}

void TestCalibration::recordsAreCountedWithAByte()
{
    // The limit is 256 records. One more, 257, must throw and leave the 256 stored earlier in
    // place.
    QList<TCalibButton> records(TSetupSupporter::MaxCalibButtons);
    m_supporter->setCalibButtons(records);
    QCOMPARE(m_supporter->CalibButtons().size(), 256);
    records.append(TCalibButton());
    QVERIFY_THROWS_EXCEPTION(std::length_error, m_supporter->setCalibButtons(records));
    QCOMPARE(m_supporter->CalibButtons().size(), 256);
}

void TestCalibration::realFailureBoxDefaultsToCancel()
{
    // No answerer: the real box opens, and a timer looks at it and answers it from inside its loop.
    MessageDialog::setAnswerer({});
    registerPage();
    m_supporter->setOnGetCalibString([](QObject *, quint8, bool &) { return QString(); });

    struct Seen
    {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        bool cancelIsDefault = false;
        bool onTop = false;
        bool calibrating = true;
    };
    // Filled once, from the first box seen; the test waits on it, and the timer does nothing
    // further once it is set.
    std::optional<Seen> seen;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [&] {
        // Null until a modal box is open, so the ticks before that are ignored.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || seen)
            return;
        // Everything is read before the click below, which closes the box.
        seen = Seen{box->windowTitle(),
                    box->text(),
                    box->icon(),
                    box->standardButtons(),
                    box->defaultButton() == box->button(QMessageBox::Cancel),
                    box->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                    m_supporter->Calibrating()};
        box->button(QMessageBox::Cancel)->click();
    });
    // The box runs its own event loop, in which this timer goes on firing; without it the box
    // would wait for a user.
    answerer.start(20);
    m_supporter->SetCalibrating(true);
    QTRY_VERIFY(seen.has_value());
    // Waits for the box to be gone, so that the state after the answer can be checked.
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QCOMPARE(seen->caption, QStringLiteral("Total A/D failure"));
    QCOMPARE(seen->text, totalFailureText);
    QCOMPARE(seen->icon, QMessageBox::Warning);
    QCOMPARE(seen->buttons, QMessageBox::Retry | QMessageBox::Cancel);
    QVERIFY(seen->cancelIsDefault);
    QVERIFY(seen->onTop);
    QVERIFY(!seen->calibrating);
    QVERIFY(!m_supporter->Calibrating());
    QCOMPARE(m_page.run1->text(), QStringLiteral("Start"));
}

// The class is declared in a .cpp file, so the moc output has to be included here, after its
// definition.
QTEST_MAIN(TestCalibration)
#include "tst_calibration.moc"

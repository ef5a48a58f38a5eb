#include "BoardImage.h"
#include "ErrorReport.h"
#include "HelpForm.h"
#include "LayoutFont.h"
#include "SetupSupporter.h"
#include "ShowFirstPopup.h"
#include "SupportTexts.h"
#include "TechForm.h"

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

// A board picture of a class derived from TBoardImage still starts the walk.
class TDerivedBoardImage : public TBoardImage
{
    Q_OBJECT

public:
    using TBoardImage::TBoardImage;
};

namespace {

// Fills in settings whose words return in the expected texts: "Quarn" and "TRX-7D" make the help
// form's first line, and the call-how sentence is looked for in the support text. Change a value
// here and those strings must change too.
void setCardPage(TSetupSupporter *supporter)
{
    supporter->setCompanyName(QStringLiteral("Quarn"));
    supporter->setCardNameA(QStringLiteral("TRX-7D"));
    supporter->setCardNameB(QStringLiteral("TRX485/7"));
    supporter->setCallHow(QStringLiteral("Monday to Friday, 8 a.m. to 5 p.m. Pacific time, at (555) 013-0173"));
    supporter->setMultiPort(true);
    supporter->setChangeButtons(true);
}

// Counts the WM_SHOWFIRSTPOPUP events each watched board picture receives.
class ShowFirstRecorder : public QObject
{
public:
    explicit ShowFirstRecorder(QObject *parent) : QObject(parent) {}

    TBoardImage *watch(TBoardImage *board)
    {
        board->installEventFilter(this);
        return board;
    }
    int received(const QObject *board) const { return m_received.value(board); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == WM_SHOWFIRSTPOPUP)
            ++m_received[watched];
        // False lets the event travel on, so the board still handles it as it would unwatched.
        return false;
    }

private:
    QHash<const QObject *, int> m_received;
};

// Runs `seen` on every event of one type that `watched` receives, before the object itself
// handles it.
class EventWatch : public QObject
{
public:
    // The watch lives as a local in the test; when it goes out of scope Qt drops it from the
    // watched object's filters. Whatever `seen` captures by reference must be declared before it.
    EventWatch(QObject *watched, QEvent::Type type, std::function<void()> seen) : m_type(type), m_seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_seen();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

// Renders a widget in one fixed pixel format, so that two shots can be compared as a whole.
QImage shot(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestSupportWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void helpWindowAsDesigned();
    void helpWindowScaledToTheScreen();
    void helpWindowOpensOnceAfterTheFirstIdle();
    void helpWindowIsReadiedUnseenInTheWait();
    void startHidesHelpAndStartsTheWalk_data();
    void startHidesHelpAndStartsTheWalk();
    void startFindsDerivedBoardImages();
    void startWithoutBoardImageOnlyHides();
    void startOnAWindowWithoutCentralWidget();
    void supportWindow();
    void supportWindowHides_data();
    void supportWindowHides();
    void headerStrip();
    void headerShowsSettingsAsPlainText_data();
    void headerShowsSettingsAsPlainText();
    void appIdleBuildsOnce();
    void ownerThatIsNoWindowIsReported();

private:
    void buildHost();

    std::unique_ptr<QMainWindow> m_window;
    // Not owned here: it is a child of m_window and is valid from init() until cleanup() resets
    // the window.
    TSetupSupporter *m_supporter = nullptr;
    QStringList m_errors;
};

void TestSupportWindows::init()
{
    m_errors.clear();
    ErrorReport::setHandler([this](const QString &message) { m_errors << message; });
    m_window = std::make_unique<QMainWindow>();
    m_window->setCentralWidget(new QWidget);
    m_window->setGeometry(100, 80, 800, 600);
    m_supporter = new TSetupSupporter(m_window.get());
    setCardPage(m_supporter);
}

// The order matters. The window goes first, while the handler can still collect messages from its
// destruction; then the handler is removed, as it captures this object; the check stands last
// because a failing QVERIFY2 returns at once and would skip whatever followed.
void TestSupportWindows::cleanup()
{
    m_window.reset();
    ErrorReport::setHandler({});
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
}

// The window has to be on screen before AppIdle() is called. Nothing here processes events
// afterwards, so the caller starts before the first tick of the help timer.
void TestSupportWindows::buildHost()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_supporter->AppIdle();
    QVERIFY(m_supporter->HelpForm());
}

void TestSupportWindows::helpWindowAsDesigned()
{
    THelpForm form(m_window.get());
    QCOMPARE(form.objectName(), QStringLiteral("HelpForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Instructions for Settings utility"));
    QVERIFY(form.windowFlags().testFlag(Qt::Tool));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(form.size(), QSize(305, 138));
    QCOMPARE(form.HelpLabel()->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(form.HelpLabel()->width(), 305);
    QCOMPARE(form.HelpLabel()->text(), QStringLiteral("How to use this program"));
    // The layout's Verdana, asked for by the face installed for it.
    QCOMPARE(form.HelpLabel()->font().family(), LayoutFont::face(QStringLiteral("Verdana")));
    QCOMPARE(form.HelpLabel()->font().pixelSize(), 16);
    QVERIFY(form.HelpLabel()->font().bold());
    QCOMPARE(form.HelpRich()->geometry(), QRect(0, 24, 305, 73));
    QVERIFY(form.HelpRich()->isReadOnly());
    QCOMPARE(form.HelpRich()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(form.StartButton()->geometry(), QRect(66, 105, 173, 25));
    QCOMPARE(form.StartButton()->text(), QStringLiteral("Start"));
    QVERIFY(form.StartButton()->isDefault());

    QCOMPARE(form.focusWidget(), form.StartButton());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage rich = shot(form.HelpRich()->viewport());
    QCOMPARE(rich.pixelColor(rich.width() / 2, rich.height() / 2), QColor(0xDD, 0xDD, 0xDD));
}

// The factor applies to the window, while the button keeps its size: 305 x 1.28 = 390.4 gives 390
// and 138 x 1.28 = 176.64 gives 177. The 39 extra rows go to the text area, 73 + 39 = 112, and
// push the button from 105 to 144.
void TestSupportWindows::helpWindowScaledToTheScreen()
{
    buildHost();
    THelpForm *help = m_supporter->HelpForm();
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));

    // The test screen is 1024 x 768: the factor is 1.28.
    QCOMPARE(help->size(), QSize(390, 177));
    QCOMPARE(help->HelpRich()->geometry(), QRect(0, 24, 390, 112));
    QCOMPARE(help->StartButton()->geometry(), QRect(108, 144, 173, 25));
    QCOMPARE(help->HelpLabel()->width(), 390);

    // Centred on the main window.
    QVERIFY((help->frameGeometry().center() - m_window->frameGeometry().center()).manhattanLength() <= 2);

    // The user may resize it; the anchors keep the text area and the button in their places.
    help->resize(500, 300);
    // From 177 to 300 is 123 rows more: 112 + 123 = 235 and 144 + 123 = 267; the button's left
    // edge is (500 - 173) / 2, rounded down to 163.
    QTRY_COMPARE(help->HelpRich()->geometry(), QRect(0, 24, 500, 235));
    QCOMPARE(help->StartButton()->geometry(), QRect(163, 267, 173, 25));
}

void TestSupportWindows::helpWindowOpensOnceAfterTheFirstIdle()
{
    buildHost();
    THelpForm *help = m_supporter->HelpForm();
    auto *timer = m_supporter->findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(!help->isVisible());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);

    // The timer's ticks are counted before the timer hands them on, so a window shown in the
    // first tick sees one.
    int ticks = 0;
    int shownInTick = -1;
    EventWatch tick(timer, QEvent::Timer, [&] { ++ticks; });
    // On the first tick the other watch raises ticks to 1, then the timer's own handling shows the
    // form, and this one copies the 1. A form never shown would leave -1.
    EventWatch shown(help, QEvent::Show, [&] { shownInTick = ticks; });
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(shownInTick, 1);
    QVERIFY(!timer->isActive());
    QCOMPARE(help->HelpRich()->document()->begin().text(), QStringLiteral("Quarn TRX-7D Series Settings Program"));

    // No tick is left to open it again.
    help->hide();
    QVERIFY(!timer->isActive());
    QCOMPARE(ticks, 1);
}

void TestSupportWindows::helpWindowIsReadiedUnseenInTheWait()
{
    buildHost();
    THelpForm *help = m_supporter->HelpForm();
    // Held in the wait: the tick that shows the window must not come.
    auto *timer = m_supporter->findChild<QTimer *>();
    QVERIFY(timer);
    // Stopped before the test processes any further event, so the native window awaited below
    // cannot come from the tick that shows the form.
    timer->stop();
    QTRY_VERIFY(help->testAttribute(Qt::WA_WState_Created));
    QVERIFY(!help->isVisible());
    QCOMPARE(help->HelpRich()->textCursor().position(), 0);
    QCOMPARE(help->HelpRich()->verticalScrollBar()->value(), 0);
}

void TestSupportWindows::startHidesHelpAndStartsTheWalk_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("clicking Start") << 0;
    QTest::newRow("pressing Escape") << int(Qt::Key_Escape);
    QTest::newRow("pressing Enter") << int(Qt::Key_Return);
}

// The bystanders each rule out a wrong way of finding the picture. The label merely named
// "TBoardImage" rules out a search by object name; `nested` was created first but sits a level
// deeper, which rules out a search through all descendants; `second` shows that just the first
// direct child is told.
void TestSupportWindows::startHidesHelpAndStartsTheWalk()
{
    QFETCH(int, key);

    QWidget *client = m_window->centralWidget();
    auto *boards = new ShowFirstRecorder(m_window.get());
    (new QLabel(client))->setObjectName(QStringLiteral("TBoardImage"));
    auto *nested = boards->watch(new TBoardImage(new QWidget(client)));
    auto *first = boards->watch(new TBoardImage(client));
    auto *second = boards->watch(new TBoardImage(client));
    buildHost();
    THelpForm *help = m_supporter->HelpForm();
    QTRY_VERIFY(help->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(help));

    if (key == 0)
        QTest::mouseClick(help->StartButton(), Qt::LeftButton);
    else
        QTest::keyClick(help->focusWidget(), Qt::Key(key));

    QVERIFY(!help->isVisible());
    QCOMPARE(boards->received(first), 1);
    QCOMPARE(boards->received(second), 0);
    QCOMPARE(boards->received(nested), 0);

    // The Help menu brings it back, and Start works again.
    help->setVisible(true);
    QTest::mouseClick(help->StartButton(), Qt::LeftButton);
    QCOMPARE(boards->received(first), 2);
}

// The derived picture is created first. A search for the exact class would pass it over and send
// the event to `plain`.
void TestSupportWindows::startFindsDerivedBoardImages()
{
    auto *boards = new ShowFirstRecorder(m_window.get());
    auto *derived = boards->watch(new TDerivedBoardImage(m_window->centralWidget()));
    auto *plain = boards->watch(new TBoardImage(m_window->centralWidget()));
    buildHost();
    m_supporter->HelpForm()->show();
    QTest::mouseClick(m_supporter->HelpForm()->StartButton(), Qt::LeftButton);
    QCOMPARE(boards->received(derived), 1);
    QCOMPARE(boards->received(plain), 0);
}

void TestSupportWindows::startWithoutBoardImageOnlyHides()
{
    new QLabel(QStringLiteral("no picture"), m_window->centralWidget());
    buildHost();
    THelpForm *help = m_supporter->HelpForm();
    help->show();
    QTest::mouseClick(help->StartButton(), Qt::LeftButton);
    QVERIFY(!help->isVisible());
}

// Uses a plain QWidget of its own, so AppIdle() is called directly instead of through buildHost().
// The window itself takes the part of the central widget: the strip is its direct child, and the
// board picture is found among its children.
void TestSupportWindows::startOnAWindowWithoutCentralWidget()
{
    QWidget window;
    window.resize(640, 480);
    auto *boards = new ShowFirstRecorder(&window);
    auto *board = boards->watch(new TBoardImage(&window));
    auto *supporter = new TSetupSupporter(&window);
    setCardPage(supporter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    supporter->AppIdle();

    auto *header = window.findChild<QLabel *>(QStringLiteral("HeaderLabel"));
    QVERIFY(header);
    QCOMPARE(header->parentWidget(), &window);
    QCOMPARE(header->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(header->width(), 640);

    supporter->HelpForm()->show();
    QTest::mouseClick(supporter->HelpForm()->StartButton(), Qt::LeftButton);
    QCOMPARE(boards->received(board), 1);
}

// The form keeps its unscaled 305 by 122: 89 rows of text, a gap of 8 and a button of 25. Enlarged
// by 78 rows to 400 by 200, the text area grows to 89 + 78 = 167 and the button moves to 97 + 78 =
// 175.
void TestSupportWindows::supportWindow()
{
    buildHost();
    TTechForm *tech = m_supporter->TechForm();
    QVERIFY(tech);
    QCOMPARE(tech->parent(), m_window.get());
    QCOMPARE(tech->objectName(), QStringLiteral("TechForm"));
    QCOMPARE(tech->windowTitle(), QStringLiteral("Technical Support"));
    QVERIFY(tech->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!tech->isVisible());
    QCOMPARE(tech->size(), QSize(305, 122));
    QCOMPARE(tech->TechMemo()->geometry(), QRect(0, 0, 305, 89));
    QVERIFY(tech->TechMemo()->isReadOnly());
    QCOMPARE(tech->CloseButton()->geometry(), QRect(116, 97, 73, 25));
    QCOMPARE(tech->CloseButton()->text(), QStringLiteral("Close"));

    // The CR LF pairs break the text into a paragraph, an empty line and a paragraph.
    const QTextDocument *text = tech->TechMemo()->document();
    QCOMPARE(text->blockCount(), 3);
    QVERIFY(text->begin().text().endsWith(QStringLiteral(
        "You can call us Monday to Friday, 8 a.m. to 5 p.m. Pacific time, at (555) 013-0173 for any of your "
        "product questions.")));
    QVERIFY(text->begin().next().text().isEmpty());
    QVERIFY(text->lastBlock().text().endsWith(QStringLiteral("have the Quarn product manual and Trelvix CD at hand.")));

    tech->show();
    QVERIFY(QTest::qWaitForWindowExposed(tech));
    tech->resize(400, 200);
    QTRY_COMPARE(tech->TechMemo()->geometry(), QRect(0, 0, 400, 167));
    QCOMPARE(tech->CloseButton()->geometry(), QRect(163, 175, 73, 25));
}

void TestSupportWindows::supportWindowHides_data()
{
    QTest::addColumn<bool>("escape");

    QTest::newRow("the Close button hides it") << false;
    QTest::newRow("Escape hides it") << true;
}

// Escape is sent to the read-only text area and not to the form, so a key pressed there must close
// the window too. The last check shows that the supporter still hands out the same form after it
// was hidden.
void TestSupportWindows::supportWindowHides()
{
    QFETCH(bool, escape);

    buildHost();
    TTechForm *tech = m_supporter->TechForm();
    tech->show();
    QVERIFY(QTest::qWaitForWindowActive(tech));
    if (escape)
        QTest::keyClick(tech->TechMemo(), Qt::Key_Escape);
    else
        QTest::mouseClick(tech->CloseButton(), Qt::LeftButton);
    QVERIFY(!tech->isVisible());
    QCOMPARE(m_supporter->TechForm(), tech);
}

void TestSupportWindows::headerStrip()
{
    auto *board = new TBoardImage(m_window->centralWidget());
    buildHost();
    QWidget *client = m_window->centralWidget();
    auto *header = client->findChild<QLabel *>(QStringLiteral("HeaderLabel"), Qt::FindDirectChildrenOnly);
    QVERIFY(header);
    QCOMPARE(header->text(), QStringLiteral("TRX-7D Series Settings Program"));
    QCOMPARE(header->font().family(), LayoutFont::face(QStringLiteral("Tahoma")));
    QCOMPARE(header->font().pixelSize(), 24);
    QVERIFY(header->font().bold());
    QCOMPARE(header->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(header->width(), client->width());
    QVERIFY(header->isVisible());
    // Beneath the controls already there, so it never covers the board picture.
    QVERIFY(client->children().indexOf(header) < client->children().indexOf(board));

    // Black text, centred across the strip.
    const QImage strip = shot(header);
    int left = strip.width();
    int right = -1;
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            if (strip.pixelColor(x, y) == QColor(Qt::black)) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY(right >= 0);
    // The ink stands off the text's box by the first letter's and the last letter's bearings, which
    // differ from face to face.
    const QFontMetrics metrics(header->font());
    const int bearings =
        qAbs(metrics.leftBearing(header->text().front()) - metrics.rightBearing(header->text().back()));
    QVERIFY2(qAbs(left - (strip.width() - 1 - right)) <= 2 + bearings,
             qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));

    m_window->resize(1000, 700);
    QTRY_COMPARE(header->width(), client->width());
    QCOMPARE(header->width(), 1000);
}

void TestSupportWindows::headerShowsSettingsAsPlainText_data()
{
    QTest::addColumn<QString>("cardName");

    QTest::newRow("italic markup in the card name") << "<i>X</i>";
    QTest::newRow("an entity in the card name") << "A&amp;B";
    QTest::newRow("a whole document in the card name") << "<html><body><h1>Big</h1></body></html>";
}

// The card name is replaced before buildHost(), because the strip is made during AppIdle().
// Comparing text() alone would prove little, since a label returns the string as set even when it
// renders it as markup; the pictures settle it.
void TestSupportWindows::headerShowsSettingsAsPlainText()
{
    QFETCH(QString, cardName);

    m_supporter->setCardNameA(cardName);
    buildHost();
    auto *header = m_window->centralWidget()->findChild<QLabel *>(QStringLiteral("HeaderLabel"));
    QVERIFY(header);
    const QString title = cardName + QStringLiteral(" Series Settings Program");
    QCOMPARE(header->text(), title);

    // The strip must look exactly like a label that can only show plain text.
    QLabel plain(title);
    // A label left on its default format guesses whether a string is rich text, so the reference
    // has to be told.
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(header->alignment());
    plain.setFont(header->font());
    plain.setPalette(header->palette());
    plain.resize(header->size());
    QCOMPARE(shot(header), shot(&plain));
}

void TestSupportWindows::appIdleBuildsOnce()
{
    buildHost();
    THelpForm *help = m_supporter->HelpForm();
    m_supporter->AppIdle();
    QCOMPARE(m_supporter->HelpForm(), help);
    QCOMPARE(m_window->findChildren<QLabel *>(QStringLiteral("HeaderLabel")).size(), 1);
    QCOMPARE(m_window->findChildren<THelpForm *>().size(), 1);
    QCOMPARE(m_window->findChildren<TTechForm *>().size(), 1);
}

// With a plain QObject as owner, AppIdle() reports one error and leaves HelpForm() null. The list
// is cleared at the end because cleanup() fails on a leftover message.
void TestSupportWindows::ownerThatIsNoWindowIsReported()
{
    QObject owner;
    auto *supporter = new TSetupSupporter(&owner);
    supporter->AppIdle();
    QCOMPARE(m_errors.size(), 1);
    QVERIFY(!supporter->HelpForm());
    m_errors.clear();
}

// Provides main() with a QApplication; the .moc include after it is needed because classes with
// Q_OBJECT are defined in this source file itself.
QTEST_MAIN(TestSupportWindows)
#include "tst_supportwindows.moc"

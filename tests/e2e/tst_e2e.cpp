// Drives the real program from outside, as a person at the screen would: it runs as its own
// process on an X display without a window manager, the pointer and keys come from xdotool and
// everything checked is read back from the screen's pixels and the X server's windows.
//
// Sizes and places below are in the program's own pixels; SETUP_E2E_SCALE (1 unless set) is the
// QT_SCALE_FACTOR the program runs with, and the screen is expected to be 1280 x 800 of the
// program's pixels at that scale.
#include "BoardSites.h"
#include "Desktop.h"
#include "PageCaptions.h"
#include "ProgramUnderTest.h"
#include "ScreenShapes.h"

#include <QPainter>
#include <QProcess>
#include <QtTest>

#include <functional>

namespace {

// A loaded two-core machine may take seconds to map a window; every wait is for a condition.
constexpr int WindowWait = 30000;

const QString &MainCaption = PageCaptions::Main;
const QString &HelpCaption = PageCaptions::Help;
const QString &FirstOption = PageCaptions::FirstOption;
const QStringList &Options = PageCaptions::Options;
const QStringList &Mnemonics = PageCaptions::Mnemonics;

// The colours a drawn jumper is made of, besides its panel's background.
constexpr QRgb ShuntColour = 0xFF800000;
constexpr QRgb BlockColour = 0xFF808080;
constexpr QRgb PinColour = 0xFFFFFF00;
constexpr QRgb OutlineColour = 0xFF000000;

enum class PopupButton { Previous, Next, Done };

using BoardSites::ownArea;
using BoardSites::Sites;

QString mnemonicOf(const QString &option)
{
    return Mnemonics.at(Options.indexOf(option));
}

} // namespace

class tst_e2e : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void helpOpensByItselfAndEscapeOpensTheFirstPopup();
    void pointingAtASiteOpensItsPopupAndLeavingClosesIt_data();
    void pointingAtASiteOpensItsPopupAndLeavingClosesIt();
    void settingsMenuOpensEachOptionByKeyboard_data();
    void settingsMenuOpensEachOptionByKeyboard();
    void nextAndPreviousWalkTheOptionsAndWrap();
    void clickingADrawnJumperMovesItsShunts_data();
    void clickingADrawnJumperMovesItsShunts();
    void typingAnAddressSetsTheSwitchKnobs_data();
    void typingAnAddressSetsTheSwitchKnobs();
    void fileExitEndsTheProgramWithStatusZero();

private:
    bool start();
    bool calm();
    bool fail(const QString &what);

    bool locateBoard();
    bool isShown(const QString &caption) const;
    QString shownWindow(const QString &caption) const;
    bool openFromSettingsMenu(const QString &option);
    bool openMenu(const QString &keys, QString &menu);
    bool press(const QString &option, PopupButton button);
    QImage settledGrab(const QRect &area);

    QPoint scaled(const QPoint &logical) const;
    QRect scaled(const QRect &logical) const;
    QRect onBoard(const QRect &site) const;
    QImage ownPart(const QImage &shown, int site) const;
    QPoint parkingPlace() const;

    double scale = 1;
    QString scaleText = QStringLiteral("1");
    QImage boardPicture;

    ProgramUnderTest program;
    QString mainWindow;
    QRect mainGeometry;
    QPoint boardOrigin;
    bool helpDismissed = false;
    QString problem;
};

void tst_e2e::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "runs on an X display: start it through run-on-xvfb.sh");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is not installed");
    scaleText = qEnvironmentVariable("SETUP_E2E_SCALE", QStringLiteral("1"));
    scale = scaleText.toDouble();
    QVERIFY2(scale >= 1, "SETUP_E2E_SCALE must be a scale factor of 1 or more");
    QVERIFY(boardPicture.load(QStringLiteral(SETUP_BOARD_PICTURE)));
    QCOMPARE(boardPicture.size(), QSize(600, 437));
}

void tst_e2e::cleanup()
{
    // A failed step may leave the program in any state: the next test starts a fresh one.
    if (QTest::currentTestFailed())
        program.stop();
}

void tst_e2e::cleanupTestCase()
{
    program.stop();
}

bool tst_e2e::fail(const QString &what)
{
    problem = what;
    return false;
}

QPoint tst_e2e::scaled(const QPoint &logical) const
{
    return QPoint(qRound(logical.x() * scale), qRound(logical.y() * scale));
}

QRect tst_e2e::scaled(const QRect &logical) const
{
    return QRect(scaled(logical.topLeft()), QSize(qRound(logical.width() * scale), qRound(logical.height() * scale)));
}

QRect tst_e2e::onBoard(const QRect &site) const
{
    return scaled(site).translated(boardOrigin);
}

QImage tst_e2e::ownPart(const QImage &shown, int site) const
{
    QImage own = shown;
    QPainter blank(&own);
    const QRect area = onBoard(Sites[site].area);
    for (int other = 0; other < int(std::size(Sites)); ++other) {
        if (other != site)
            blank.fillRect(onBoard(Sites[other].area).intersected(area).translated(-area.topLeft()), Qt::black);
    }
    return own;
}

QPoint tst_e2e::parkingPlace() const
{
    // The main window's bottom-right corner: blank, and no popup ever opens there.
    return mainGeometry.bottomRight() - QPoint(4, 4);
}

bool tst_e2e::isShown(const QString &caption) const
{
    return !Desktop::windows(caption).isEmpty();
}

QString tst_e2e::shownWindow(const QString &caption) const
{
    const QStringList found = Desktop::windows(caption);
    return found.isEmpty() ? QString() : found.first();
}

bool tst_e2e::locateBoard()
{
    // The picture's top-left corner (margin and the card's corner) lies under no highlight and
    // no window; finding it also tells that the main window has painted.
    const QImage shown = Desktop::grab(mainGeometry);
    const auto corner = ScreenShapes::findPicture(shown, boardPicture, QRect(0, 0, 56, 26), scale);
    if (!corner)
        return false;
    boardOrigin = mainGeometry.topLeft() + *corner;
    return true;
}

bool tst_e2e::start()
{
    if (const QString error = program.start(scaleText); !error.isEmpty())
        return fail(error);
    helpDismissed = false;

    const bool mapped = waitUntil([this] {
        mainWindow = ProgramUnderTest::largestWindow(MainCaption, Desktop::geometry);
        mainGeometry = Desktop::geometry(mainWindow);
        return !mainWindow.isEmpty();
    });
    if (!mapped)
        return fail(QStringLiteral("the main window was never mapped"));
    if (!waitUntil([this] { return locateBoard(); }))
        return fail(QStringLiteral("the board picture never appeared in the main window"));
    return true;
}

bool tst_e2e::calm()
{
    // Running, help dismissed, every popup closed and the pointer on a blank spot. A program
    // that ended without being told to is a failure, never something to restart quietly.
    if (!program.process()) {
        if (!start())
            return false;
    } else if (program.process()->state() != QProcess::Running) {
        return fail(QStringLiteral("the program ended by itself with status %1:\n%2")
                        .arg(program.process()->exitCode())
                        .arg(QString::fromLocal8Bit(program.process()->readAll())));
    }
    if (!helpDismissed) {
        // The help opens by itself shortly after start-up; wait for it so that it cannot open
        // later over a test. Escape hides it and opens the first option's popup.
        if (!waitUntil([this] { return isShown(HelpCaption); }))
            return fail(QStringLiteral("the help window never opened"));
        Desktop::focus(shownWindow(HelpCaption));
        Desktop::key(QStringLiteral("Escape"));
        if (!waitUntil([this] { return !isShown(HelpCaption) && isShown(FirstOption); }))
            return fail(QStringLiteral("Escape did not turn the help window into the first popup"));
        helpDismissed = true;
    }
    for (const QString &option : Options) {
        if (isShown(option) && !press(option, PopupButton::Done))
            return false;
    }
    // Focus on the main window deactivates any popup at once, so that no ring stays lit for an
    // active popup; without it the window system only tells the program after a delay.
    Desktop::focus(mainWindow);
    Desktop::moveTo(parkingPlace());
    return true;
}

bool tst_e2e::openMenu(const QString &keys, QString &menu)
{
    // An open menu is a window of its own: the one that was not mapped before the keys.
    const QStringList before = Desktop::mappedWindows();
    Desktop::focus(mainWindow);
    Desktop::key(keys);
    const bool opened = waitUntil([&] {
        for (const QString &window : Desktop::mappedWindows()) {
            if (!before.contains(window)) {
                menu = window;
                return true;
            }
        }
        return false;
    });
    return opened || fail(keys + QStringLiteral(" opened no menu"));
}

bool tst_e2e::openFromSettingsMenu(const QString &option)
{
    QString menu;
    if (!openMenu(QStringLiteral("alt+s"), menu))
        return false;
    Desktop::key(mnemonicOf(option));
    if (!waitUntil([&] { return isShown(option) && !Desktop::mappedWindows().contains(menu); }))
        return fail(QStringLiteral("the Settings menu did not open ") + option);
    return true;
}

bool tst_e2e::press(const QString &option, PopupButton button)
{
    // The buttons stand on the popup's bottom edge, above the 19-pixel status bar: Previous at
    // the left, Next centred and Done at the right, each 58 x 25.
    const QString window = shownWindow(option);
    const QRect popup = Desktop::geometry(window);
    const int clientWidth = qRound(popup.width() / scale);
    const int clientHeight = qRound(popup.height() / scale);
    const int left = button == PopupButton::Previous ? 6
                     : button == PopupButton::Next   ? (clientWidth - 58) / 2
                                                     : clientWidth - 64;
    Desktop::click(popup.topLeft() + scaled(QPoint(left + 29, clientHeight - 44 + 12)));
    if (button == PopupButton::Done && !waitUntil([&] { return !isShown(option); }))
        return fail(QStringLiteral("Done did not close ") + option);
    return true;
}

QImage tst_e2e::settledGrab(const QRect &area)
{
    // Three equal grabs in a row: whatever was being painted has been painted.
    QImage previous = Desktop::grab(area);
    int unchanged = 0;
    waitUntil([&] {
        const QImage current = Desktop::grab(area);
        unchanged = current == previous ? unchanged + 1 : 0;
        previous = current;
        return unchanged == 2;
    });
    return previous;
}

void tst_e2e::helpOpensByItselfAndEscapeOpensTheFirstPopup()
{
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(waitUntil([this] { return isShown(HelpCaption); }), "the help window did not open by itself");
    const QString help = shownWindow(HelpCaption);
    QVERIFY(mainGeometry.contains(Desktop::geometry(help)));

    Desktop::focus(help);
    Desktop::key(QStringLiteral("Escape"));
    QVERIFY2(waitUntil([this] { return !isShown(HelpCaption) && isShown(FirstOption); }),
             "Escape did not hide the help and open the Communication Protocol popup");
    helpDismissed = true;

    // The board centred on the 1280 x 800 window moved from its layout place (166, 120) to
    // (340, 181); the protocol panel's popup opens where the panel stood in the layout,
    // (0, 263), moved as far. Panel 246 x 118 plus memo 58 and the 51 pixels below it.
    QCOMPARE(Desktop::geometry(shownWindow(FirstOption)), scaled(QRect(174, 324, 246, 227)));
}

void tst_e2e::pointingAtASiteOpensItsPopupAndLeavingClosesIt_data()
{
    QTest::addColumn<int>("site");
    for (int i = 0; i < int(std::size(Sites)); ++i)
        QTest::addRow("pointing at %s opens %s", Sites[i].name, Sites[i].option) << i;
}

void tst_e2e::pointingAtASiteOpensItsPopupAndLeavingClosesIt()
{
    QFETCH(int, site);
    const int partner = site ^ 1;
    const QString option = QString::fromLatin1(Sites[site].option);
    QVERIFY2(calm(), qPrintable(problem));

    const QRect siteOnScreen = onBoard(Sites[site].area);
    const QRect partnerOnScreen = onBoard(Sites[partner].area);
    const QImage idleSite = settledGrab(siteOnScreen);
    const QImage idlePartner = Desktop::grab(partnerOnScreen);

    Desktop::moveTo(onBoard(ownArea(site)).center());
    QVERIFY2(waitUntil([&] { return isShown(option); }), "no popup opened");
    // The ring over the site and the one over its partner site both light up.
    QVERIFY2(waitUntil([&] {
                 return Desktop::grab(siteOnScreen) != idleSite && Desktop::grab(partnerOnScreen) != idlePartner;
             }),
             "the rings over the option's two sites did not light up");

    Desktop::moveTo(parkingPlace());
    QVERIFY2(waitUntil([&] { return !isShown(option); }), "leaving the site did not close the popup");
    // Where another site overlaps, whichever ring was raised last shows; compare the rest.
    QVERIFY2(waitUntil([&] {
                 return ownPart(Desktop::grab(siteOnScreen), site) == ownPart(idleSite, site) &&
                        ownPart(Desktop::grab(partnerOnScreen), partner) == ownPart(idlePartner, partner);
             }),
             "the rings did not go dark again");
}

void tst_e2e::settingsMenuOpensEachOptionByKeyboard_data()
{
    QTest::addColumn<QString>("option");
    for (const QString &option : Options)
        QTest::addRow("Alt+S then %s opens %s", qPrintable(mnemonicOf(option).toUpper()), qPrintable(option)) << option;
}

void tst_e2e::settingsMenuOpensEachOptionByKeyboard()
{
    QFETCH(QString, option);
    QVERIFY2(calm(), qPrintable(problem));
    QVERIFY2(openFromSettingsMenu(option), qPrintable(problem));
    for (const QString &other : Options) {
        if (other != option)
            QVERIFY2(!isShown(other), qPrintable(other + QStringLiteral(" opened as well")));
    }
}

void tst_e2e::nextAndPreviousWalkTheOptionsAndWrap()
{
    QVERIFY2(calm(), qPrintable(problem));
    QVERIFY2(openFromSettingsMenu(FirstOption), qPrintable(problem));

    const int count = int(Options.size());
    int at = 0;
    for (int step = 0; step < count; ++step) {
        const QString &from = Options.at(at);
        const QString &to = Options.at((at + 1) % count);
        QVERIFY2(press(from, PopupButton::Next), qPrintable(problem));
        QVERIFY2(waitUntil([&] { return !isShown(from) && isShown(to); }),
                 qPrintable(QStringLiteral("Next on %1 did not lead to %2").arg(from, to)));
        at = (at + 1) % count;
    }
    QCOMPARE(at, 0);
    for (int step = 0; step < count; ++step) {
        const QString &from = Options.at(at);
        const QString &to = Options.at((at + count - 1) % count);
        QVERIFY2(press(from, PopupButton::Previous), qPrintable(problem));
        QVERIFY2(waitUntil([&] { return !isShown(from) && isShown(to); }),
                 qPrintable(QStringLiteral("Previous on %1 did not lead to %2").arg(from, to)));
        at = (at + count - 1) % count;
    }
}

void tst_e2e::clickingADrawnJumperMovesItsShunts_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("jumperCount");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QList<int>>("moved");

    // Jumpers are counted in reading order, as they stand in the popup.
    QTest::addRow("the termination jumper opens") << QStringLiteral("Port Termination") << 1 << 0 << QList<int>{0};
    QTest::addRow("both bias jumpers follow a click on the first")
        << QStringLiteral("Bias") << 2 << 0 << QList<int>{0, 1};
    QTest::addRow("a click on AUTO moves AUTO and RTS but not ECHO")
        << QStringLiteral("Auto RTS") << 3 << 2 << QList<int>{1, 2};
    QTest::addRow("the echo jumper opens alone") << QStringLiteral("Echo") << 3 << 0 << QList<int>{0};
    QTest::addRow("the whole protocol column follows one jumper")
        << QStringLiteral("Communication Protocol") << 5 << 2 << QList<int>{0, 1, 2, 3, 4};
    QTest::addRow("an open IRQ jumper takes a shunt by itself")
        << QStringLiteral("IRQ Level") << 11 << 0 << QList<int>{0};
}

void tst_e2e::clickingADrawnJumperMovesItsShunts()
{
    QFETCH(QString, option);
    QFETCH(int, jumperCount);
    QFETCH(int, clicked);
    QFETCH(QList<int>, moved);
    QVERIFY2(calm(), qPrintable(problem));
    QVERIFY2(openFromSettingsMenu(option), qPrintable(problem));

    const QRect popup = Desktop::geometry(shownWindow(option));
    QImage before;
    QList<QRect> jumpers;
    QVERIFY2(waitUntil([&] {
                 before = settledGrab(popup);
                 jumpers = ScreenShapes::jumpers(before, qRound(14 * scale), qRound(4 * scale));
                 return jumpers.size() == jumperCount;
             }),
             qPrintable(QStringLiteral("found %1 drawn jumpers, not %2").arg(jumpers.size()).arg(jumperCount)));

    // Drawn at any scale, a face keeps its own colours: no edge is smoothed into new ones.
    const QRgb panel = before.pixel(scaled(QPoint(2, 2)));
    for (const QRect &jumper : jumpers)
        QCOMPARE(ScreenShapes::strayPixels(before, jumper, {panel, ShuntColour, BlockColour, PinColour, OutlineColour}),
                 0);

    const auto face = [&jumpers](const QImage &image, int index) { return image.copy(jumpers.at(index)); };
    Desktop::click(popup.topLeft() + jumpers.at(clicked).center());
    QVERIFY2(waitUntil([&] {
                 const QImage now = Desktop::grab(popup);
                 return std::all_of(moved.begin(), moved.end(),
                                    [&](int index) { return face(now, index) != face(before, index); });
             }),
             "the shunts did not move");
    const QImage after = settledGrab(popup);
    for (int index = 0; index < jumpers.size(); ++index) {
        if (!moved.contains(index))
            QVERIFY2(face(after, index) == face(before, index),
                     qPrintable(QStringLiteral("jumper %1 changed as well").arg(index)));
    }
}

void tst_e2e::typingAnAddressSetsTheSwitchKnobs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("knobs");

    // The switch stands on its side, A3 at the top and A9 at the bottom, ON to the right; a
    // knob pushed away from ON stands for an address bit of 1. The stored address 200 sets A9.
    QTest::addRow("300 sets A8 and A9") << QStringLiteral("300") << QStringLiteral("RRRRRLL");
    QTest::addRow("3F0 sets A4 to A9") << QStringLiteral("3F0") << QStringLiteral("RLLLLLL");
    QTest::addRow("108 sets A3 and A8") << QStringLiteral("108") << QStringLiteral("LRRRRLR");
}

void tst_e2e::typingAnAddressSetsTheSwitchKnobs()
{
    QFETCH(QString, typed);
    QFETCH(QString, knobs);
    QVERIFY2(calm(), qPrintable(problem));
    const QString option = QStringLiteral("Base Address");
    QVERIFY2(openFromSettingsMenu(option), qPrintable(problem));

    const QRect popup = Desktop::geometry(shownWindow(option));
    const int knobArea = qRound(60 * scale * scale);
    std::optional<ScreenShapes::SwitchReading> reading;
    QVERIFY2(waitUntil([&] {
                 reading = ScreenShapes::readSwitch(Desktop::grab(popup), knobArea);
                 return reading && reading->knobs.size() == 7;
             }),
             "no address switch with seven knobs in the popup");
    const auto field = ScreenShapes::fieldLeftOf(Desktop::grab(popup), reading->body);
    QVERIFY2(field, "no text field beside the switch");

    const auto typeAddress = [&](const QString &text) {
        Desktop::click(popup.topLeft() + field->center());
        Desktop::key(QStringLiteral("ctrl+a"));
        Desktop::type(text);
    };
    const auto shows = [&](const QString &expected) {
        return waitUntil([&] {
            reading = ScreenShapes::readSwitch(Desktop::grab(popup), knobArea);
            return reading && reading->knobs == expected;
        });
    };
    typeAddress(QStringLiteral("200"));
    QVERIFY2(shows(QStringLiteral("RRRRRRL")),
             qPrintable(QStringLiteral("200 shows %1").arg(reading ? reading->knobs : QString())));
    typeAddress(typed);
    QVERIFY2(shows(knobs), qPrintable(typed + QStringLiteral(" shows ") + (reading ? reading->knobs : QString())));
}

void tst_e2e::fileExitEndsTheProgramWithStatusZero()
{
    QVERIFY2(calm(), qPrintable(problem));
    QString menu;
    QVERIFY2(openMenu(QStringLiteral("alt+f"), menu), qPrintable(problem));
    Desktop::key(QStringLiteral("e"));
    QVERIFY2(program.process()->waitForFinished(WindowWait), "the program did not end");
    QCOMPARE(program.process()->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process()->exitCode(), 0);

    const QStringList captions = QStringList{MainCaption, HelpCaption} + Options;
    QVERIFY2(waitUntil([&] {
                 return std::all_of(captions.begin(), captions.end(),
                                    [](const QString &caption) { return Desktop::windows(caption, false).isEmpty(); });
             }),
             "a window of the program outlived it");
}

QTEST_MAIN(tst_e2e)
#include "tst_e2e.moc"

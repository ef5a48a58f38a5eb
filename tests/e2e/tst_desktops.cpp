// The real program on the desktops people use: run on a bare X server and under a window
// manager (the runner chooses, see with-window-manager.sh), on a large and on a small screen. It is
// driven from outside with xdotool and wmctrl; places and frames are read from the X server.
// The program runs at scale 1: sizes below are screen pixels.
#include "BoardSites.h"
#include "Desktop.h"
#include "PageCaptions.h"
#include "ProgramUnderTest.h"
#include "ScreenShapes.h"
#include "WindowManagerView.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// A window's place and size as the failure messages give them: "x,y wxh".
QString placeText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

constexpr int WindowWait = 30000;
// Ending the program is at once; the bound leaves room for a loaded machine.
constexpr int EndWait = 8000;

const QString &MainCaption = PageCaptions::Main;
const QString &HelpCaption = PageCaptions::Help;
const QString &SupportCaption = PageCaptions::Support;
const QString &FirstOption = PageCaptions::FirstOption;
const QStringList &Options = PageCaptions::Options;
const QStringList &Mnemonics = PageCaptions::Mnemonics;

// The arrow of the protocol choice's combo box inside its popup (the box stands at (19, 26),
// 137 x 21, in the panel); a click on its text field opens no list.
const QPoint ProtocolListInPopup(19 + 137 - 8, 26 + 10);
// A point on the "File" title of the main window's menu bar, from the client area's corner,
// and the height of the band the menu bar takes.
const QPoint FileTitle(16, 10);
const QPoint SettingsTitle(58, 10);
constexpr int MenuBarBand = 20;
const QSize LayoutSize(831, 606);

const QString BaseAddress = QStringLiteral("Base Address");
// Opened from the File menu by these letters, each a modal dialog with this caption.
const QString SaveCaption = QStringLiteral("Save Setup Sheet as PDF");
const QString PreviewCaption = QStringLiteral("Print Preview: TRX-7D setup sheet");
// The options pinned beside the first one when a dialog opens: four popups in all.
const int PinnedBeside[] = {1, 2, 6};

int siteNamed(const char *name)
{
    for (int site = 0; site < int(std::size(BoardSites::Sites)); ++site) {
        if (qstrcmp(BoardSites::Sites[site].name, name) == 0)
            return site;
    }
    return -1;
}

enum Scene : int {
    OnePopup = 1,
    ThreePopups = 2,
    HelpBack = 4,
    HelpUp = 8,
    SupportUp = 16,
    ListDown = 32,
};

enum class Ending { FileExit, CloseRequest };

} // namespace

class tst_desktops : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void endingTheProgramLeavesNoWindow_data();
    void endingTheProgramLeavesNoWindow();
    void helpHasTheFocusSoEscapeOpensTheFirstOption();
    void everyPopupLiesWhollyInTheWorkArea_data();
    void everyPopupLiesWhollyInTheWorkArea();
    void closingAPopupLeavesTheProgramRunning();
    void technicalSupportLeavesTheMenuBarFree();
    void headingStandsWholeAboveTheBoard();
    void restoredMainWindowStandsCentredAtItsLayoutSize();
    void restoredMainWindowFitsAManagerStartedLater();
    void boardStandsWhereItStoodAfterRestoreAndMaximise();
    void aDialogStandsAboveThePinnedPopups_data();
    void aDialogStandsAboveThePinnedPopups();
    void aPopupWithTheKeyboardHasItBackAfterADialog_data();
    void aPopupWithTheKeyboardHasItBackAfterADialog();
    void keysTypedAfterAHoverReachTheField();
    void aPopupShownInPassingAsksNoAttention();
    void aPopupPinnedAfterAHoverTakesAndGivesBackTheKeyboard();
    void technicalSupportTakesTheFocus();
    void toolWindowsStayOffTheTaskbar();
    void baseAddressHasOneSizeWhateverWasOpenBefore();
    void aPointerStormEndsWithThePinnedPopupsOnly_data();
    void aPointerStormEndsWithThePinnedPopupsOnly();
    void aPopupOpenedByHoveringShowsWhatItsEntryGives_data();
    void aPopupOpenedByHoveringShowsWhatItsEntryGives();
    void popupsStandBesideTheirRingsWhereverTheMainWindowStands();
    void ringsStackAsTheirPopupsWereLastActive();
    void theMenuBarStaysWithinReachOfEveryPopup();
    void popupsAndHelpOpenOnTheMainWindowsMonitor();
    void everyWindowIsBackInTheWorkAreaAfterTheScreenShrinks_data();
    void everyWindowIsBackInTheWorkAreaAfterTheScreenShrinks();

private:
    bool start();
    bool fail(const QString &what);
    bool isShown(const QString &caption) const;
    QString shownWindow(const QString &caption) const;
    QStringList shownOptions() const;
    QString newWindow(const QStringList &before);
    bool openMenu(const QString &keys, QString &menu, const QString &from = QString());
    bool openFromMenu(const QString &keys, const QString &entry, const QString &caption,
                      const QString &from = QString());
    bool shownQuietly(const QString &window);
    bool allShown(const QStringList &captions) const;
    bool startWithFourPinned(QStringList &pinned);
    bool dismissHelp();
    bool setUp(int scene);
    bool chooseFileExit();
    bool locateBoard();
    QPoint siteCentre(const char *name) const;
    QSize settledOuterSize(const QString &window);
    QRect settledOuterGeometry(const QString &window);
    bool closePopup(const QString &option);
    bool restoreToItsNormalPlace(const QRect &area = WindowManagerView::workArea());
    bool popupPlaces(QMap<QString, QRect> &places);
    QString windowsOutside(const QRect &area) const;
    QImage settledGrab(const QRect &area);
    bool grabMenu(const QString &keys, QImage &menu);

    ProgramUnderTest program;
    QImage boardPicture;
    QPoint boardOrigin;
    QString mainWindow;
    QString problem;
};

void tst_desktops::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "runs on an X display: start it through run-on-xvfb.sh");
    for (const char *tool : {"xdotool", "xwininfo", "xprop", "wmctrl"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
    QVERIFY(boardPicture.load(QStringLiteral(SETUP_BOARD_PICTURE)));
    qInfo("%s, screen %dx%d", WindowManagerView::managerRuns() ? "under a window manager" : "bare X server",
          QGuiApplication::primaryScreen()->geometry().width(), QGuiApplication::primaryScreen()->geometry().height());
}

bool tst_desktops::locateBoard()
{
    // The picture's top-left corner (margin and the card's corner) lies under no highlight and
    // no window.
    const QRect main = WindowManagerView::clientGeometry(mainWindow);
    const auto corner = ScreenShapes::findPicture(Desktop::grab(main), boardPicture, QRect(0, 0, 56, 26), 1.0);
    if (!corner)
        return fail(QStringLiteral("the board picture is not in the main window"));
    boardOrigin = main.topLeft() + *corner;
    return true;
}

QPoint tst_desktops::siteCentre(const char *name) const
{
    return BoardSites::ownArea(siteNamed(name)).center() + boardOrigin;
}

QSize tst_desktops::settledOuterSize(const QString &window)
{
    return settledOuterGeometry(window).size();
}

QRect tst_desktops::settledOuterGeometry(const QString &window)
{
    // Framed when the manager has announced the frame; unchanged over two readings.
    QRect last;
    QRect settled;
    waitUntil([&] {
        const bool framed = !WindowManagerView::managerRuns() || !WindowManagerView::frameExtents(window).isNull();
        const QRect now = WindowManagerView::outerGeometry(window);
        if (framed && !now.isEmpty() && now == last)
            settled = now;
        last = now;
        return settled.isValid();
    });
    return settled;
}

bool tst_desktops::closePopup(const QString &option)
{
    WindowManagerView::requestClose(shownWindow(option));
    return waitUntil([&] { return !isShown(option); }) || fail(option + QStringLiteral(" did not close"));
}

bool tst_desktops::restoreToItsNormalPlace(const QRect &area)
{
    // The layout size, cut to the work area the panels leave free, centred on it.
    QRect expected(QPoint(), LayoutSize.boundedTo(area.size()));
    expected.moveTopLeft(area.topLeft() +
                         QPoint((area.width() - expected.width()) / 2, (area.height() - expected.height()) / 2));
    WindowManagerView::restore(mainWindow);
    QRect outer;
    const bool placed = waitUntil(
        [&] {
            outer = WindowManagerView::outerGeometry(mainWindow);
            return outer == expected;
        },
        5000);
    return placed || fail(QStringLiteral("restored to %1, not %2").arg(placeText(outer), placeText(expected)));
}

bool tst_desktops::popupPlaces(QMap<QString, QRect> &places)
{
    // Each popup opened from the menu, alone, measured from the board's corner, and closed again.
    if (!waitUntil([this] { return locateBoard(); }))
        return false;
    for (const QString &option : Options) {
        if (!openFromMenu(QStringLiteral("alt+s"), Mnemonics.at(Options.indexOf(option)), option))
            return false;
        const QRect outer = settledOuterGeometry(shownWindow(option));
        if (outer.isEmpty())
            return fail(option + QStringLiteral(" never settled"));
        places.insert(option, outer.translated(-boardOrigin));
        if (!closePopup(option))
            return false;
    }
    return true;
}

QString tst_desktops::windowsOutside(const QRect &area) const
{
    QStringList outside;
    for (const QString &caption : QStringList{MainCaption, HelpCaption} + Options) {
        const QString window = caption == MainCaption ? mainWindow : shownWindow(caption);
        if (window.isEmpty())
            continue;
        const QRect outer = WindowManagerView::outerGeometry(window);
        if (!area.contains(outer))
            outside << QStringLiteral("%1 at %2").arg(caption, placeText(outer));
    }
    return outside.join(QStringLiteral(", "));
}

QImage tst_desktops::settledGrab(const QRect &area)
{
    // A ring fades or a popup closes in a moment: the picture counts once two grabs agree.
    QImage last;
    QImage settled;
    waitUntil([&] {
        const QImage now = Desktop::grab(area);
        if (now == last)
            settled = now;
        last = now;
        return !settled.isNull();
    });
    return settled;
}

bool tst_desktops::grabMenu(const QString &keys, QImage &menu)
{
    QString window;
    if (!openMenu(keys, window))
        return false;
    menu = settledGrab(Desktop::geometry(window));
    Desktop::key(QStringLiteral("Escape"));
    return waitUntil([&] { return !Desktop::mappedWindows().contains(window); }) ||
           fail(keys + QStringLiteral(": the menu did not close"));
}

void tst_desktops::cleanup()
{
    program.stop();
}

bool tst_desktops::fail(const QString &what)
{
    problem = what;
    return false;
}

bool tst_desktops::isShown(const QString &caption) const
{
    return !Desktop::windows(caption).isEmpty();
}

QString tst_desktops::shownWindow(const QString &caption) const
{
    const QStringList found = Desktop::windows(caption);
    return found.isEmpty() ? QString() : found.first();
}

QStringList tst_desktops::shownOptions() const
{
    QStringList shown;
    for (const QString &option : Options) {
        if (isShown(option)) {
            const QRect outer = WindowManagerView::outerGeometry(shownWindow(option));
            shown << QStringLiteral("%1 at %2").arg(option, placeText(outer));
        }
    }
    return shown;
}

QString tst_desktops::newWindow(const QStringList &before)
{
    QString found;
    waitUntil([&] {
        for (const QString &window : Desktop::mappedWindows()) {
            if (!before.contains(window)) {
                found = window;
                return true;
            }
        }
        return false;
    });
    return found;
}

bool tst_desktops::shownQuietly(const QString &window)
{
    // A window the manager refused the keyboard may be marked as asking for the user's attention
    // (the taskbar entry lights up). The mark is set when the manager takes the window in, which
    // its frame tells.
    if (WindowManagerView::managerRuns() &&
        !waitUntil([&] { return !WindowManagerView::frameExtents(window).isNull(); }, 5000))
        return fail(window + QStringLiteral(" got no frame"));
    const QStringList states = WindowManagerView::states(window);
    return !states.contains(QLatin1String("_NET_WM_STATE_DEMANDS_ATTENTION")) ||
           fail(window + QStringLiteral(" asks for attention: ") + states.join(u' '));
}

bool tst_desktops::allShown(const QStringList &captions) const
{
    return std::all_of(captions.begin(), captions.end(), [this](const QString &caption) { return isShown(caption); });
}

// The scene of the dialog rows: the first popup and three more pinned from the Settings menu, the
// last of them with the keyboard.
bool tst_desktops::startWithFourPinned(QStringList &pinned)
{
    if (!start() || !setUp(OnePopup))
        return false;
    pinned = QStringList{FirstOption};
    for (const int option : PinnedBeside) {
        if (!openFromMenu(QStringLiteral("alt+s"), Mnemonics.at(option), Options.at(option)))
            return false;
        pinned << Options.at(option);
    }
    return true;
}

bool tst_desktops::start()
{
    if (const QString error = program.start(QStringLiteral("1")); !error.isEmpty())
        return fail(error);

    const bool mapped = waitUntil([this] {
        mainWindow = ProgramUnderTest::largestWindow(MainCaption, WindowManagerView::clientGeometry);
        return !mainWindow.isEmpty();
    });
    if (!mapped)
        return fail(QStringLiteral("the main window was never mapped"));
    // The help window opens by itself shortly after start; every scene starts from it.
    if (!waitUntil([this] { return isShown(HelpCaption); }))
        return fail(QStringLiteral("the help window never opened"));
    return true;
}

bool tst_desktops::openMenu(const QString &keys, QString &menu, const QString &from)
{
    // An open menu is a window of its own: the one that was not mapped before the keys. The main
    // window's menu keys work in its popups too: from one of them the keys go where the keyboard is.
    const QStringList before = Desktop::mappedWindows();
    if (from.isEmpty())
        Desktop::focus(mainWindow);
    else if (!waitUntil([&] { return Desktop::focusedWindow() == from; }, 5000))
        return fail(QStringLiteral("the keyboard is on %1, not on %2").arg(Desktop::focusedWindow(), from));
    Desktop::key(keys);
    menu = newWindow(before);
    return !menu.isEmpty() || fail(keys + QStringLiteral(" opened no menu"));
}

bool tst_desktops::openFromMenu(const QString &keys, const QString &entry, const QString &caption, const QString &from)
{
    QString menu;
    if (!openMenu(keys, menu, from))
        return false;
    Desktop::key(entry);
    const auto opened = [&] { return isShown(caption) && !Desktop::mappedWindows().contains(menu); };
    // Under mutter the entry's key was lost once in six full runs, the menu still open: a menu still open
    // after five seconds is given the key once more.
    if (!waitUntil(opened, 5000) && Desktop::mappedWindows().contains(menu))
        Desktop::key(entry);
    if (!waitUntil(opened))
        return fail(keys + u' ' + entry + QStringLiteral(" did not show ") + caption);
    return true;
}

bool tst_desktops::dismissHelp()
{
    Desktop::focus(shownWindow(HelpCaption));
    Desktop::key(QStringLiteral("Escape"));
    if (!waitUntil([this] { return !isShown(HelpCaption) && isShown(FirstOption); }))
        return fail(QStringLiteral("Escape did not turn the help window into the first popup"));
    return true;
}

bool tst_desktops::setUp(int scene)
{
    if (scene & (OnePopup | ThreePopups | ListDown | HelpBack)) {
        if (!dismissHelp())
            return false;
    }
    if (scene & ThreePopups) {
        for (const int option : {1, 2}) {
            if (!openFromMenu(QStringLiteral("alt+s"), Mnemonics.at(option), Options.at(option)))
                return false;
        }
    }
    if ((scene & HelpBack) && !openFromMenu(QStringLiteral("alt+h"), QStringLiteral("o"), HelpCaption))
        return false;
    if ((scene & SupportUp) && !openFromMenu(QStringLiteral("alt+h"), QStringLiteral("t"), SupportCaption))
        return false;
    if (scene & ListDown) {
        const QStringList before = Desktop::mappedWindows();
        const QRect popup = WindowManagerView::clientGeometry(shownWindow(FirstOption));
        Desktop::click(popup.topLeft() + ProtocolListInPopup);
        if (newWindow(before).isEmpty())
            return fail(QStringLiteral("the protocol list did not drop down"));
    }
    for (const QString &caption : {HelpCaption, SupportCaption}) {
        const bool wanted = caption == HelpCaption ? bool(scene & (HelpUp | HelpBack)) : bool(scene & SupportUp);
        if (isShown(caption) != wanted)
            return fail(caption + (wanted ? QStringLiteral(" is not shown") : QStringLiteral(" is shown")));
    }
    return true;
}

bool tst_desktops::chooseFileExit()
{
    // As a user does it: a click on "File" (a first click only closes a list that is down),
    // then the Exit entry by its letter.
    const QPoint file = WindowManagerView::clientGeometry(mainWindow).topLeft() + FileTitle;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QStringList before = Desktop::mappedWindows();
        Desktop::click(file);
        if (!newWindow(before).isEmpty()) {
            Desktop::key(QStringLiteral("e"));
            return true;
        }
    }
    return fail(QStringLiteral("a click on File opened no menu"));
}

void tst_desktops::endingTheProgramLeavesNoWindow_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<Ending>("ending");

    const struct
    {
        const char *name;
        int scene;
    } scenes[] = {
        {"one popup", OnePopup},
        {"three popups", ThreePopups},
        {"a popup and the help window", HelpBack},
        {"the help and support windows", HelpUp | SupportUp},
        {"a list dropped down in a popup", ListDown},
    };
    for (const auto &row : scenes) {
        QTest::addRow("File > Exit with %s", row.name) << row.scene << Ending::FileExit;
        QTest::addRow("the close request with %s", row.name) << row.scene << Ending::CloseRequest;
    }
}

void tst_desktops::endingTheProgramLeavesNoWindow()
{
    QFETCH(int, scene);
    QFETCH(Ending, ending);
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(setUp(scene), qPrintable(problem));

    if (ending == Ending::FileExit)
        QVERIFY2(chooseFileExit(), qPrintable(problem));
    else
        WindowManagerView::requestClose(mainWindow);
    QVERIFY2(program.process()->waitForFinished(EndWait), "the program did not end");
    QCOMPARE(program.process()->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process()->exitCode(), 0);

    const QStringList captions = QStringList{MainCaption, HelpCaption, SupportCaption} + Options;
    QVERIFY2(waitUntil([&] {
                 return std::all_of(captions.begin(), captions.end(),
                                    [](const QString &caption) { return Desktop::windows(caption, false).isEmpty(); });
             }),
             "a window of the program outlived it");
}

void tst_desktops::helpHasTheFocusSoEscapeOpensTheFirstOption()
{
    QVERIFY2(start(), qPrintable(problem));
    const QString help = shownWindow(HelpCaption);
    QProcess focused;
    QVERIFY2(waitUntil([&] {
                 focused.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
                 focused.waitForFinished();
                 return QString::fromLatin1(focused.readAllStandardOutput()).trimmed() == help;
             }),
             "the help window did not get the keyboard focus");
    // No click, no focus from the test: the key goes where the program put the focus.
    Desktop::key(QStringLiteral("Escape"));
    QVERIFY2(waitUntil([this] { return !isShown(HelpCaption) && isShown(FirstOption); }),
             "Escape did not open Communication Protocol");
}

void tst_desktops::everyPopupLiesWhollyInTheWorkArea_data()
{
    QTest::addColumn<QString>("option");
    for (const QString &option : Options)
        QTest::addRow("%s", qPrintable(option)) << option;
}

void tst_desktops::everyPopupLiesWhollyInTheWorkArea()
{
    QFETCH(QString, option);
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(dismissHelp(), qPrintable(problem));
    if (option != FirstOption) {
        WindowManagerView::requestClose(shownWindow(FirstOption));
        QVERIFY2(waitUntil([this] { return !isShown(FirstOption); }), "the first popup did not close");
        QVERIFY2(openFromMenu(QStringLiteral("alt+s"), Mnemonics.at(Options.indexOf(option)), option),
                 qPrintable(problem));
    }
    // The area the desktop's panels leave free: a popup under a panel loses its buttons.
    const QRect area = WindowManagerView::workArea();
    const QString popup = shownWindow(option);
    // The frame comes after the window is mapped, and the popup is placed again with it.
    QRect outer;
    const bool inArea = waitUntil(
        [&] {
            outer = WindowManagerView::outerGeometry(popup);
            const bool framed = !WindowManagerView::managerRuns() || !WindowManagerView::frameExtents(popup).isNull();
            return framed && area.contains(outer);
        },
        5000);
    QVERIFY2(inArea, qPrintable(QStringLiteral("%1 covers %2 outside %3x%4")
                                    .arg(option, placeText(outer))
                                    .arg(area.width())
                                    .arg(area.height())));
    QVERIFY(outer.width() >= 194 && outer.height() >= 122);

    // A tool window: it asks the window manager for a title and a close box, without minimise
    // and maximise buttons.
    const WindowManagerView::Decoration asked = WindowManagerView::decorationAsked(popup);
    QVERIFY(asked.title);
    QVERIFY(asked.close);
    QVERIFY(!asked.minimise);
    QVERIFY(!asked.maximise);
}

void tst_desktops::closingAPopupLeavesTheProgramRunning()
{
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(dismissHelp(), qPrintable(problem));
    WindowManagerView::requestClose(shownWindow(FirstOption));
    QVERIFY2(waitUntil([this] { return !isShown(FirstOption); }), "the popup did not close");
    QVERIFY(isShown(MainCaption));
    // The hidden popup comes back from the menu: the program answered after the close.
    QVERIFY2(openFromMenu(QStringLiteral("alt+s"), QStringLiteral("c"), FirstOption), qPrintable(problem));
    QCOMPARE(program.process()->state(), QProcess::Running);
}

void tst_desktops::technicalSupportLeavesTheMenuBarFree()
{
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(dismissHelp(), qPrintable(problem));
    QVERIFY2(openFromMenu(QStringLiteral("alt+h"), QStringLiteral("t"), SupportCaption), qPrintable(problem));
    const QRect main = WindowManagerView::clientGeometry(mainWindow);
    const QRect menuBar(main.topLeft(), QSize(main.width(), MenuBarBand));
    const QString support = shownWindow(SupportCaption);
    QRect outer;
    QVERIFY2(waitUntil(
                 [&] {
                     outer = WindowManagerView::outerGeometry(support);
                     return !outer.isEmpty() && !outer.intersects(menuBar);
                 },
                 5000),
             qPrintable(QStringLiteral("Technical Support at %1 covers the menu bar").arg(placeText(outer))));
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(outer));
}

void tst_desktops::headingStandsWholeAboveTheBoard()
{
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(dismissHelp(), qPrintable(problem));
    WindowManagerView::requestClose(shownWindow(FirstOption));
    QVERIFY2(waitUntil([this] { return !isShown(FirstOption); }), "the first popup did not close");
    QVERIFY2(waitUntil([this] { return locateBoard(); }), qPrintable(problem));
    const QRect main = WindowManagerView::clientGeometry(mainWindow);
    // The heading's black letters between the menu bar and the board: they end above the board,
    // with a row of page between, rather than being cut off by it.
    const QRect above(main.left(), main.top() + MenuBarBand, main.width(), boardOrigin.y() - main.top() - MenuBarBand);
    QVERIFY2(
        above.height() > 1,
        qPrintable(
            QStringLiteral("the board stands at %1 in the window at %2").arg(boardOrigin.y()).arg(placeText(main))));
    const QImage strip = settledGrab(above);
    int lowestInk = -1;
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            if (qGray(strip.pixel(x, y)) < 96)
                lowestInk = y;
        }
    }
    QVERIFY2(lowestInk >= 0, "no heading above the board");
    QVERIFY2(lowestInk < strip.height() - 1,
             qPrintable(QStringLiteral("the heading's letters reach the board's top edge at %1 (window %2)")
                            .arg(boardOrigin.y())
                            .arg(placeText(main))));
}

void tst_desktops::restoredMainWindowStandsCentredAtItsLayoutSize()
{
    if (!WindowManagerView::managerRuns())
        QSKIP("without a window manager nothing maximises or restores the main window");
    QVERIFY2(start(), qPrintable(problem));
    const QRect area = WindowManagerView::workArea();
    const QRect maximised = WindowManagerView::outerGeometry(mainWindow);

    WindowManagerView::restore(mainWindow);
    // The layout size, cut to the work area the panels leave free, centred on it.
    QRect expected(QPoint(), LayoutSize.boundedTo(area.size()));
    expected.moveTopLeft(area.topLeft() +
                         QPoint((area.width() - expected.width()) / 2, (area.height() - expected.height()) / 2));
    QRect outer;
    QVERIFY2(waitUntil(
                 [&] {
                     outer = WindowManagerView::outerGeometry(mainWindow);
                     return outer == expected;
                 },
                 5000),
             qPrintable(QStringLiteral("restored to %1, maximised it was %2x%3")
                            .arg(placeText(outer))
                            .arg(maximised.width())
                            .arg(maximised.height())));
    QVERIFY(area.contains(outer));
}

void tst_desktops::restoredMainWindowFitsAManagerStartedLater()
{
    // The row runs on a bare X server and names the command that brings a window manager with its
    // panel up; the manager runs as long as the command's own command waits for its input.
    const QStringList manager = QProcess::splitCommand(qEnvironmentVariable("SETUP_E2E_LATE_MANAGER"));
    if (manager.isEmpty())
        QSKIP("runs in the row whose window manager starts after the program");
    QVERIFY2(!WindowManagerView::managerRuns(), "the row must start on a bare X server");
    QVERIFY2(start(), qPrintable(problem));

    QProcess managed;
    managed.start(manager.first(),
                  manager.mid(1) << QStringLiteral("bash") << QStringLiteral("-c") << QStringLiteral("read -r _"));
    const auto stopManager = qScopeGuard([&managed] {
        managed.closeWriteChannel();
        managed.waitForFinished(10000);
    });
    QVERIFY2(managed.waitForStarted(), qPrintable(manager.join(u' ')));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(waitUntil([this, &screen] {
                 return WindowManagerView::managerRuns() && WindowManagerView::workArea() != screen &&
                        !WindowManagerView::frameExtents(mainWindow).isNull();
             }),
             "the window manager never framed the main window beside its panel");

    WindowManagerView::maximise(mainWindow);
    WindowManagerView::restore(mainWindow);
    const QRect area = WindowManagerView::workArea();
    QRect outer;
    QVERIFY2(waitUntil(
                 [&] {
                     outer = WindowManagerView::outerGeometry(mainWindow);
                     return area.contains(outer);
                 },
                 5000),
             qPrintable(QStringLiteral("restored to %1 in the work area %2").arg(placeText(outer), placeText(area))));
}

void tst_desktops::boardStandsWhereItStoodAfterRestoreAndMaximise()
{
    if (!WindowManagerView::managerRuns())
        QSKIP("without a window manager nothing maximises or restores the main window");
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(dismissHelp(), qPrintable(problem));
    WindowManagerView::requestClose(shownWindow(FirstOption));
    QVERIFY2(waitUntil([this] { return !isShown(FirstOption); }), "the first popup did not close");
    const QRect maximised = WindowManagerView::clientGeometry(mainWindow);
    QVERIFY2(waitUntil([this] { return locateBoard(); }), qPrintable(problem));
    const QPoint first = boardOrigin - maximised.topLeft();

    WindowManagerView::restore(mainWindow);
    // On a screen smaller than the layout the restored window fills the work area as the maximised one does,
    // so the manager's state tells that it was restored, not the size.
    QVERIFY2(waitUntil([&] {
                 return !WindowManagerView::states(mainWindow).contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT"));
             }),
             qPrintable(QStringLiteral("the main window was not restored: %1, %2")
                            .arg(placeText(WindowManagerView::clientGeometry(mainWindow)),
                                 WindowManagerView::states(mainWindow).join(QLatin1Char(' ')))));
    WindowManagerView::maximise(mainWindow);
    QVERIFY2(waitUntil([&] { return WindowManagerView::clientGeometry(mainWindow) == maximised; }),
             "the main window did not get its maximised place back");
    // The board is found in the pictures of the screen, where it is drawn, not where it says it is.
    QPoint now;
    const bool back = waitUntil(
        [&] {
            const QRect client = WindowManagerView::clientGeometry(mainWindow);
            if (!locateBoard())
                return false;
            now = boardOrigin - client.topLeft();
            return now == first;
        },
        5000);
    QVERIFY2(back, qPrintable(QStringLiteral("the board stands at %1,%2 in the %3x%4 window, first it stood at %5,%6")
                                  .arg(now.x())
                                  .arg(now.y())
                                  .arg(maximised.width())
                                  .arg(maximised.height())
                                  .arg(first.x())
                                  .arg(first.y())));
}

void tst_desktops::aDialogStandsAboveThePinnedPopups_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addRow("the save dialog") << QStringLiteral("d") << SaveCaption;
    QTest::addRow("the print preview") << QStringLiteral("p") << PreviewCaption;
}

void tst_desktops::aDialogStandsAboveThePinnedPopups()
{
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    if (!WindowManagerView::managerRuns())
        QSKIP("without a window manager windows stack in the order they are mapped");
    QStringList pinned;
    QVERIFY2(startWithFourPinned(pinned), qPrintable(problem));

    QVERIFY2(openFromMenu(QStringLiteral("alt+f"), entry, caption), qPrintable(problem));
    const QString dialog = shownWindow(caption);
    // No popup the user can see lies over the dialog: each is either away or stacked below it.
    QString covering;
    const bool uncovered = waitUntil(
        [&] {
            const QRect area = WindowManagerView::outerGeometry(dialog);
            const QStringList order = WindowManagerView::stackingOrder();
            covering.clear();
            for (const QString &option : pinned) {
                const QString popup = shownWindow(option);
                if (!popup.isEmpty() && WindowManagerView::outerGeometry(popup).intersects(area) &&
                    order.indexOf(popup) > order.indexOf(dialog))
                    covering = option;
            }
            return !area.isEmpty() && covering.isEmpty();
        },
        5000);
    QVERIFY2(uncovered, qPrintable(covering + QStringLiteral(" lies over ") + caption));
    // The dialog is the user's: it has the keyboard, and Escape, its cancel key, closes it.
    QVERIFY2(waitUntil([&] { return Desktop::focusedWindow() == dialog; }, 5000),
             qPrintable(caption + QStringLiteral(" does not have the keyboard")));
    Desktop::key(QStringLiteral("Escape"));
    QVERIFY2(waitUntil([&] { return !isShown(caption); }), qPrintable(caption + QStringLiteral(" did not close")));

    // The pinned popups are back and answer their close box.
    QVERIFY2(waitUntil([&] { return allShown(pinned); }), "the pinned popups did not come back");
    WindowManagerView::requestClose(shownWindow(FirstOption));
    QVERIFY2(waitUntil([this] { return !isShown(FirstOption); }), "a popup did not close after the dialog");
}

void tst_desktops::aPopupWithTheKeyboardHasItBackAfterADialog_data()
{
    aDialogStandsAboveThePinnedPopups_data();
}

void tst_desktops::aPopupWithTheKeyboardHasItBackAfterADialog()
{
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    if (!WindowManagerView::managerRuns())
        QSKIP("without a window manager nobody moves the keyboard between windows");
    QStringList pinned;
    QVERIFY2(startWithFourPinned(pinned), qPrintable(problem));

    // The user types in the popup pinned last and opens the dialog from there by the menu's keys.
    const QString typingIn = shownWindow(pinned.last());
    QVERIFY2(openFromMenu(QStringLiteral("alt+f"), entry, caption, typingIn), qPrintable(problem));
    QVERIFY2(waitUntil([&] { return Desktop::focusedWindow() == shownWindow(caption); }, 5000),
             qPrintable(caption + QStringLiteral(" does not have the keyboard")));
    Desktop::key(QStringLiteral("Escape"));
    QVERIFY2(waitUntil([&] { return !isShown(caption); }), qPrintable(caption + QStringLiteral(" did not close")));

    // The pinned popups are back, none asking for attention, and the keyboard is where it was:
    // Escape closes that popup and no other.
    QVERIFY2(waitUntil([&] { return allShown(pinned); }), "the pinned popups did not come back");
    for (const QString &option : pinned)
        QVERIFY2(shownQuietly(shownWindow(option)), qPrintable(problem));
    QVERIFY2(waitUntil([&] { return Desktop::focusedWindow() == typingIn; }, 5000),
             qPrintable(QStringLiteral("after %1 the keyboard is on %2, not on %3 (%4), where it was")
                            .arg(caption, Desktop::focusedWindow(), typingIn, pinned.last())));
    Desktop::key(QStringLiteral("Escape"));
    QVERIFY2(waitUntil([&] { return !isShown(pinned.last()); }),
             "Escape did not close the popup that had the keyboard");
    QVERIFY2(allShown(pinned.mid(0, pinned.size() - 1)), "Escape closed another popup than the one with the keyboard");
}

void tst_desktops::aPopupShownInPassingAsksNoAttention()
{
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(setUp(OnePopup), qPrintable(problem));
    QVERIFY2(waitUntil([this] { return locateBoard(); }), qPrintable(problem));
    // The keyboard is in the first popup; Echo's opens in passing beside it and leaves it there,
    // without asking for the user's attention, which would light the program's taskbar entry.
    const QString typingIn = shownWindow(FirstOption);
    QVERIFY2(
        waitUntil([&] { return Desktop::focusedWindow() == typingIn; }, 5000),
        qPrintable(
            QStringLiteral("the first popup does not have the keyboard; it is on %1").arg(Desktop::focusedWindow())));
    Desktop::moveTo(siteCentre("EchoA"));
    QVERIFY2(waitUntil([] { return !Desktop::windows(QStringLiteral("Echo")).isEmpty(); }),
             "hovering Echo's ring did not open its popup");
    QVERIFY2(shownQuietly(shownWindow(QStringLiteral("Echo"))), qPrintable(problem));
    QCOMPARE(Desktop::focusedWindow(), typingIn);
}

void tst_desktops::keysTypedAfterAHoverReachTheField()
{
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(setUp(OnePopup), qPrintable(problem));
    WindowManagerView::requestClose(shownWindow(FirstOption));
    QVERIFY2(waitUntil([this] { return !isShown(FirstOption); }), "the first popup did not close");
    QVERIFY2(openFromMenu(QStringLiteral("alt+s"), QStringLiteral("a"), BaseAddress), qPrintable(problem));
    QVERIFY2(waitUntil([this] { return locateBoard(); }), qPrintable(problem));

    const QString popupWindow = shownWindow(BaseAddress);
    const QRect popup = WindowManagerView::clientGeometry(popupWindow);
    std::optional<ScreenShapes::SwitchReading> reading;
    QVERIFY2(waitUntil([&] {
                 reading = ScreenShapes::readSwitch(Desktop::grab(popup), 60);
                 return reading && reading->knobs.size() == 7;
             }),
             "no address switch with seven knobs in the popup");
    const auto field = ScreenShapes::fieldLeftOf(Desktop::grab(popup), reading->body);
    QVERIFY2(field, "no text field beside the switch");
    const auto shows = [&](const QString &knobs) {
        return waitUntil([&] {
            reading = ScreenShapes::readSwitch(Desktop::grab(popup), 60);
            return reading && reading->knobs == knobs;
        });
    };
    // Without a window manager a click gives no window the keyboard.
    Desktop::focus(popupWindow);
    Desktop::click(popup.topLeft() + field->center());
    Desktop::key(QStringLiteral("ctrl+a"));
    Desktop::type(QStringLiteral("200"));
    QVERIFY2(shows(QStringLiteral("RRRRRRL")), "typing 200 into the field did not set the switch");

    // The pointer passes over Echo's ring and off it again to the board's blank corner.
    Desktop::moveTo(siteCentre("EchoA"));
    QVERIFY2(waitUntil([] { return !Desktop::windows(QStringLiteral("Echo")).isEmpty(); }),
             "hovering Echo's ring did not open its popup");
    Desktop::moveTo(boardOrigin + QPoint(4, 4));
    QVERIFY2(waitUntil([] { return Desktop::windows(QStringLiteral("Echo")).isEmpty(); }),
             "Echo's popup stayed after the pointer left its ring");

    Desktop::key(QStringLiteral("ctrl+a"));
    Desktop::type(QStringLiteral("3F0"));
    QVERIFY2(shows(QStringLiteral("RLLLLLL")),
             qPrintable(QStringLiteral("the keys after the hover did not reach the field; the keyboard is on %1, "
                                       "the field's popup is %2")
                            .arg(Desktop::focusedWindow(), popupWindow)));
}

void tst_desktops::aPopupPinnedAfterAHoverTakesAndGivesBackTheKeyboard()
{
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(setUp(OnePopup), qPrintable(problem));
    WindowManagerView::requestClose(shownWindow(FirstOption));
    QVERIFY2(waitUntil([this] { return !isShown(FirstOption); }), "the first popup did not close");
    QVERIFY2(waitUntil([this] { return locateBoard(); }), qPrintable(problem));

    // Opened in passing, the popup refuses the keyboard; the click that pins it gives it the keyboard.
    Desktop::moveTo(siteCentre("EchoA"));
    QVERIFY2(waitUntil([] { return !Desktop::windows(QStringLiteral("Echo")).isEmpty(); }),
             "hovering Echo's ring did not open its popup");
    Desktop::click(siteCentre("EchoA"));
    const QString popup = shownWindow(QStringLiteral("Echo"));
    QVERIFY2(waitUntil([&] { return Desktop::focusedWindow() == popup; }),
             qPrintable(QStringLiteral("the pinned popup %1 did not take the keyboard; it is on %2")
                            .arg(popup, Desktop::focusedWindow())));
    Desktop::moveTo(boardOrigin + QPoint(4, 4));
    Desktop::key(QStringLiteral("Escape"));
    QVERIFY2(waitUntil([] { return Desktop::windows(QStringLiteral("Echo")).isEmpty(); }),
             "Escape did not close the pinned popup");

    // The keyboard is back in the main window: its menu key opens the menu, unaided.
    const QStringList before = Desktop::mappedWindows();
    Desktop::key(QStringLiteral("alt+s"));
    QVERIFY2(!newWindow(before).isEmpty(),
             qPrintable(QStringLiteral("alt+s after the popup closed opened no menu; the keyboard is on %1")
                            .arg(Desktop::focusedWindow())));
    Desktop::key(QStringLiteral("Escape"));
}

void tst_desktops::technicalSupportTakesTheFocus()
{
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(setUp(OnePopup), qPrintable(problem));
    QVERIFY2(openFromMenu(QStringLiteral("alt+h"), QStringLiteral("t"), SupportCaption), qPrintable(problem));
    const QString support = shownWindow(SupportCaption);
    QVERIFY2(waitUntil([&] { return Desktop::focusedWindow() == support; }, 5000),
             "Technical Support did not get the keyboard focus");
    // No focus from the test: Escape goes where the program put the focus.
    Desktop::key(QStringLiteral("Escape"));
    QVERIFY2(waitUntil([this] { return !isShown(SupportCaption); }), "Escape did not close Technical Support");
}

void tst_desktops::toolWindowsStayOffTheTaskbar()
{
    if (!WindowManagerView::managerRuns())
        QSKIP("without a window manager there is no taskbar");
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(setUp(HelpBack), qPrintable(problem));
    for (const QString &caption : {FirstOption, HelpCaption}) {
        QStringList states;
        QVERIFY2(waitUntil(
                     [&] {
                         states = WindowManagerView::states(shownWindow(caption));
                         return states.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")) &&
                                states.contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER"));
                     },
                     5000),
                 qPrintable(caption + QStringLiteral(" has the state ") + states.join(u' ')));
    }
}

void tst_desktops::baseAddressHasOneSizeWhateverWasOpenBefore()
{
    // Built beside another popup, whose frame tells the new one the frame it gets.
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(setUp(OnePopup), qPrintable(problem));
    QVERIFY2(openFromMenu(QStringLiteral("alt+s"), QStringLiteral("a"), BaseAddress), qPrintable(problem));
    const QSize beside = settledOuterSize(shownWindow(BaseAddress));
    QVERIFY(beside.isValid());
    program.stop();

    // Built with no other tool window on the screen.
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(setUp(OnePopup), qPrintable(problem));
    WindowManagerView::requestClose(shownWindow(FirstOption));
    QVERIFY2(waitUntil([this] { return !isShown(FirstOption); }), "the first popup did not close");
    QVERIFY2(openFromMenu(QStringLiteral("alt+s"), QStringLiteral("a"), BaseAddress), qPrintable(problem));
    const QString alone = shownWindow(BaseAddress);
    QSize size;
    QVERIFY2(waitUntil(
                 [&] {
                     size = WindowManagerView::outerGeometry(alone).size();
                     return size == beside;
                 },
                 5000),
             qPrintable(QStringLiteral("Base Address is %1x%2 alone, %3x%4 beside another popup")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(beside.width())
                            .arg(beside.height())));
}

void tst_desktops::aPointerStormEndsWithThePinnedPopupsOnly_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 2u, 3u, 4u})
        QTest::addRow("seed %u", seed) << seed;
}

void tst_desktops::aPointerStormEndsWithThePinnedPopupsOnly()
{
    QFETCH(quint32, seed);
    // Half a minute or more per row: it runs in a row of its own.
    if (!qEnvironmentVariableIsSet("SETUP_E2E_STORM"))
        QSKIP("the pointer storm runs in e2e_desktop_openbox_storm");
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(setUp(OnePopup), qPrintable(problem));
    QVERIFY2(waitUntil([this] { return locateBoard(); }), qPrintable(problem));
    const QRect board(boardOrigin, boardPicture.size());
    // The right end of the menu bar: off the board, and no popup opens there.
    const QRect main = WindowManagerView::clientGeometry(mainWindow);
    const QPoint parking(main.right() - 4, main.top() + FileTitle.y());

    // The page with the first option pinned: the Settings menu's marks, the board with its rings.
    QImage menuBefore;
    QVERIFY2(grabMenu(QStringLiteral("alt+s"), menuBefore), qPrintable(problem));
    Desktop::moveTo(parking);
    const QImage boardBefore = settledGrab(board);

    // A random walk over the ring rectangles, now and then anywhere on the board, ending far from
    // it: enters and leaves arrive faster than the program handles them.
    QRandomGenerator random(seed);
    QList<QPoint> walk;
    for (int move = 0; move < 2000; ++move) {
        const QRect area =
            random.bounded(100) < 85
                ? BoardSites::Sites[random.bounded(int(std::size(BoardSites::Sites)))].area.translated(boardOrigin)
                : board;
        walk << QPoint(area.left() + random.bounded(area.width()), area.top() + random.bounded(area.height()));
    }
    walk << parking;
    Desktop::sweep(walk);

    const QStringList others = Options.mid(1);
    QVERIFY2(waitUntil([&] {
                 return isShown(FirstOption) && std::none_of(others.begin(), others.end(),
                                                             [this](const QString &option) { return isShown(option); });
             }),
             qPrintable(QStringLiteral("after the storm the popups shown are: %1; the board at %2,%3")
                            .arg(shownOptions().join(u','))
                            .arg(boardOrigin.x())
                            .arg(boardOrigin.y())));
    // A popup pinned by the pointer on its way took the keyboard and lost it on closing; the
    // menu gives it back to the main window, as before the storm, so the rings' brightness agrees.
    // The rings of the popup active last lie on top: the first popup, active once more, was so
    // before the storm too.
    Desktop::focus(shownWindow(FirstOption));
    QImage menuAfter;
    QVERIFY2(grabMenu(QStringLiteral("alt+s"), menuAfter), qPrintable(problem));
    QVERIFY2(menuAfter == menuBefore, "the Settings menu's marks after the storm differ from those before it");
    Desktop::moveTo(parking);
    QVERIFY2(settledGrab(board) == boardBefore, "the rings after the storm differ from those before it");
}

void tst_desktops::aPopupOpenedByHoveringShowsWhatItsEntryGives_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QRect>("list");
    QTest::addColumn<int>("jumperCount");
    // Each option with a list: the list's place in its panel, and the drawn jumpers the panel
    // shows once entered (the protocol and IRQ grids are built at the first entry).
    QTest::addRow("Communication Protocol") << FirstOption << "CommProtA" << QRect(19, 26, 137, 21) << 5;
    QTest::addRow("Auto RTS") << Options.at(1) << "RTSA" << QRect(22, 19, 105, 21) << 3;
    QTest::addRow("Echo") << Options.at(2) << "EchoA" << QRect(12, 16, 96, 21) << 3;
    QTest::addRow("Bias") << Options.at(3) << "Bias1" << QRect(13, 28, 109, 21) << 2;
    QTest::addRow("Port Termination") << Options.at(4) << "TermA" << QRect(14, 18, 94, 21) << 1;
    QTest::addRow("IRQ Level") << Options.at(5) << "IRQA" << QRect(20, 21, 101, 21) << 11;
}

void tst_desktops::aPopupOpenedByHoveringShowsWhatItsEntryGives()
{
    QFETCH(QString, option);
    QFETCH(QString, site);
    QFETCH(QRect, list);
    QFETCH(int, jumperCount);
    QVERIFY2(start(), qPrintable(problem));
    // The help's close box hides it and opens nothing: the popup's first showing is the hover's.
    WindowManagerView::requestClose(shownWindow(HelpCaption));
    QVERIFY2(waitUntil([this] { return !isShown(HelpCaption); }), "the help window did not close");
    QVERIFY2(waitUntil([this] { return locateBoard(); }), qPrintable(problem));

    Desktop::moveTo(siteCentre(qPrintable(site)));
    QVERIFY2(waitUntil([&] { return isShown(option); }), "hovering the ring opened no popup");
    const QString popup = shownWindow(option);
    const QRect client = WindowManagerView::clientGeometry(popup);
    const QImage hovered = settledGrab(client);
    const QList<QRect> jumpers = ScreenShapes::jumpers(hovered, 14, 4);
    QVERIFY2(
        jumpers.size() == jumperCount,
        qPrintable(
            QStringLiteral("the hovered popup shows %1 drawn jumpers, not %2").arg(jumpers.size()).arg(jumperCount)));
    // The list's field shows its choice: dark letters on the white field, left of the arrow.
    const QRect field = list.adjusted(3, 3, -24, -3);
    int letters = 0;
    for (int y = field.top(); y <= field.bottom(); ++y) {
        for (int x = field.left(); x <= field.right(); ++x)
            letters += qGray(hovered.pixel(x, y)) < 96;
    }
    QVERIFY2(letters > 10,
             qPrintable(QStringLiteral("the hovered popup's list shows no choice (%1 dark pixels)").arg(letters)));

    // Pinned, the popup takes the keyboard, which changes the list's look but not the jumpers.
    Desktop::click(siteCentre(qPrintable(site)));
    const QRect main = WindowManagerView::clientGeometry(mainWindow);
    Desktop::moveTo(QPoint(main.right() - 4, main.top() + FileTitle.y()));
    QVERIFY2(waitUntil([&] { return isShown(option); }), "the click did not keep the popup open");
    const QImage pinned = settledGrab(client);
    for (int index = 0; index < jumpers.size(); ++index) {
        QVERIFY2(pinned.copy(jumpers.at(index)) == hovered.copy(jumpers.at(index)),
                 qPrintable(QStringLiteral("jumper %1 differs between the hovered and the pinned popup").arg(index)));
    }
}

void tst_desktops::popupsStandBesideTheirRingsWhereverTheMainWindowStands()
{
    if (!WindowManagerView::managerRuns())
        QSKIP("without a window manager nothing restores or moves the main window");
    // The restored window, moved this far as a user drags it, keeps every popup on the screen.
    const QPoint moved(200, 150);
    const QRect area = WindowManagerView::workArea();
    if (area.width() < LayoutSize.width() + 2 * moved.x() || area.height() < LayoutSize.height() + 2 * moved.y())
        QSKIP("the screen leaves no room to move the restored main window");

    // Where the popups open from the maximised window, measured from the board's corner.
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(dismissHelp(), qPrintable(problem));
    QVERIFY2(closePopup(FirstOption), qPrintable(problem));
    QMap<QString, QRect> maximised;
    QVERIFY2(popupPlaces(maximised), qPrintable(problem));
    const QMargins maximisedFrame = WindowManagerView::frameExtents(mainWindow);

    const auto restoreAndMove = [&] {
        if (!restoreToItsNormalPlace())
            return false;
        // The program puts the restored window at its place once the manager's steps have settled;
        // a move before that is undone, and the user drags it again.
        const QRect restored = WindowManagerView::outerGeometry(mainWindow);
        const bool away = waitUntil(
            [&] {
                WindowManagerView::moveTo(mainWindow, restored.topLeft() + moved);
                QTest::qWait(1000);
                return settledOuterGeometry(mainWindow).topLeft() != restored.topLeft();
            },
            10000);
        return away || fail(QStringLiteral("the main window did not move from %1").arg(placeText(restored)));
    };
    // The popups move with the window's frame, and the board with its inside: a manager that
    // draws a thinner frame around the maximised window moves the board by as much again. A
    // popup that would cover the menu bar there stands just below it.
    const auto differences = [&](const QMap<QString, QRect> &places) {
        const QMargins frame = WindowManagerView::frameExtents(mainWindow);
        const QPoint thinner(frame.left() - maximisedFrame.left(), frame.top() - maximisedFrame.top());
        const QRect client = WindowManagerView::clientGeometry(mainWindow);
        const QRect menuBar = QRect(client.topLeft(), QSize(client.width(), MenuBarBand)).translated(-boardOrigin);
        QStringList found;
        for (const QString &option : Options) {
            const QRect expected = maximised.value(option).translated(-thinner);
            const QRect now = places.value(option);
            // The band is about as high as the menu bar, which depends on the font.
            const bool belowMenu = expected.intersects(menuBar) && now.left() == expected.left() &&
                                   now.top() > menuBar.center().y() && now.top() - menuBar.bottom() <= 4;
            if (now != expected && !belowMenu)
                found << QStringLiteral("%1 at %2 from the board, expected at %3 (the menu bar at %4)")
                             .arg(option, placeText(now), placeText(expected), placeText(menuBar));
        }
        return found.join(QStringLiteral("; "));
    };

    // Shown again after the window moved.
    QVERIFY2(restoreAndMove(), qPrintable(problem));
    QMap<QString, QRect> shownAgain;
    QVERIFY2(popupPlaces(shownAgain), qPrintable(problem));
    const QString shownAgainWrong = differences(shownAgain);
    QVERIFY2(shownAgainWrong.isEmpty(), qPrintable(shownAgainWrong));
    program.stop();

    // Opened for the first time in the moved window.
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(restoreAndMove(), qPrintable(problem));
    WindowManagerView::requestClose(shownWindow(HelpCaption));
    QVERIFY2(waitUntil([this] { return !isShown(HelpCaption); }), "the help window did not close");
    QMap<QString, QRect> first;
    QVERIFY2(popupPlaces(first), qPrintable(problem));
    const QString firstWrong = differences(first);
    QVERIFY2(firstWrong.isEmpty(), qPrintable(firstWrong));
}

void tst_desktops::ringsStackAsTheirPopupsWereLastActive()
{
    // The ring of the option whose popup was active last lies over the rings it overlaps, as
    // Communication Protocol's over Port Termination's.
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(dismissHelp(), qPrintable(problem));
    QVERIFY2(waitUntil([this] { return locateBoard(); }), qPrintable(problem));
    const QRect overlap = BoardSites::Sites[siteNamed("CommProtA")]
                              .area.united(BoardSites::Sites[siteNamed("TermA")].area)
                              .translated(boardOrigin);
    const QRect main = WindowManagerView::clientGeometry(mainWindow);
    const QPoint parking(main.right() - 4, main.top() + FileTitle.y());
    const QString termination = QStringLiteral("Port Termination");
    const auto closeAndGrab = [&](const QString &option, QImage &rings) {
        if (!closePopup(option))
            return false;
        // The popup loses the keyboard to the main window at once, as a user's click there does.
        Desktop::focus(mainWindow);
        Desktop::moveTo(parking);
        rings = settledGrab(overlap);
        return true;
    };

    QImage afterProtocol;
    QVERIFY2(closeAndGrab(FirstOption, afterProtocol), qPrintable(problem));
    QVERIFY2(openFromMenu(QStringLiteral("alt+s"), Mnemonics.at(Options.indexOf(termination)), termination),
             qPrintable(problem));
    QImage afterTermination;
    QVERIFY2(closeAndGrab(termination, afterTermination), qPrintable(problem));
    QVERIFY2(openFromMenu(QStringLiteral("alt+s"), Mnemonics.at(0), FirstOption), qPrintable(problem));
    QImage afterProtocolAgain;
    QVERIFY2(closeAndGrab(FirstOption, afterProtocolAgain), qPrintable(problem));

    QVERIFY2(afterTermination != afterProtocol,
             "the two rings lie the same way after Port Termination was active as after Communication Protocol");
    QVERIFY2(afterProtocolAgain == afterProtocol,
             "Communication Protocol active again did not bring its ring back over Port Termination's");
}

void tst_desktops::theMenuBarStaysWithinReachOfEveryPopup()
{
    // Every option pinned at once, as the walk leaves them when the user opens each from the menu:
    // none covers the menu bar's titles, and a click on Settings opens its menu.
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(dismissHelp(), qPrintable(problem));
    for (int option = 1; option < Options.size(); ++option)
        QVERIFY2(openFromMenu(QStringLiteral("alt+s"), Mnemonics.at(option), Options.at(option)), qPrintable(problem));
    const QRect main = WindowManagerView::clientGeometry(mainWindow);
    const QRect titles(main.left(), main.top() + FileTitle.y(), main.width(), 1);
    QString covering;
    QVERIFY2(waitUntil(
                 [&] {
                     covering.clear();
                     for (const QString &option : Options) {
                         const QRect outer = WindowManagerView::outerGeometry(shownWindow(option));
                         if (outer.intersects(titles))
                             covering += QStringLiteral(" %1 at %2").arg(option, placeText(outer));
                     }
                     return covering.isEmpty();
                 },
                 5000),
             qPrintable(QStringLiteral("the menu bar at %1 is covered by").arg(placeText(titles)) + covering));
    const QStringList before = Desktop::mappedWindows();
    Desktop::click(main.topLeft() + SettingsTitle);
    QVERIFY2(!newWindow(before).isEmpty(), "a click on Settings opened no menu");
    Desktop::key(QStringLiteral("Escape"));
}

void tst_desktops::popupsAndHelpOpenOnTheMainWindowsMonitor()
{
    // The runner lays two monitors side by side; the main window goes to the one that is not the
    // primary.
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2 || !WindowManagerView::managerRuns())
        QSKIP("runs under a window manager on two monitors (e2e_desktop_openbox_two_monitors_*)");
    const auto other = std::find_if(screens.begin(), screens.end(),
                                    [](const QScreen *screen) { return screen != QGuiApplication::primaryScreen(); });
    const QRect monitor = (*other)->geometry();
    QVERIFY2(start(), qPrintable(problem));
    WindowManagerView::requestClose(shownWindow(HelpCaption));
    QVERIFY2(waitUntil([this] { return !isShown(HelpCaption); }), "the help window did not close");
    if (!monitor.contains(WindowManagerView::outerGeometry(mainWindow))) {
        const QScreen *first = QGuiApplication::screenAt(WindowManagerView::outerGeometry(mainWindow).center());
        QVERIFY(first);
        QVERIFY2(restoreToItsNormalPlace(first->geometry()), qPrintable(problem));
        WindowManagerView::moveTo(mainWindow, monitor.topLeft() + QPoint(40, 40));
        QVERIFY2(waitUntil([&] { return monitor.contains(WindowManagerView::outerGeometry(mainWindow)); }),
                 "the main window did not move to the other monitor");
        WindowManagerView::maximise(mainWindow);
    }
    QVERIFY2(waitUntil([&] { return WindowManagerView::outerGeometry(mainWindow) == monitor; }),
             qPrintable(QStringLiteral("the main window at %1 is not maximised on the monitor at %2")
                            .arg(placeText(WindowManagerView::outerGeometry(mainWindow)), placeText(monitor))));

    QVERIFY2(openFromMenu(QStringLiteral("alt+h"), QStringLiteral("o"), HelpCaption), qPrintable(problem));
    const QRect help = settledOuterGeometry(shownWindow(HelpCaption));
    QVERIFY2(
        monitor.contains(help),
        qPrintable(
            QStringLiteral("the help at %1 is not on the monitor at %2").arg(placeText(help), placeText(monitor))));
    // Start from the help opens the first option; the others join it from the menu.
    Desktop::focus(shownWindow(HelpCaption));
    Desktop::key(QStringLiteral("Escape"));
    QVERIFY2(waitUntil([this] { return !isShown(HelpCaption) && isShown(FirstOption); }),
             "Start did not open the first option");
    for (int option = 1; option < Options.size(); ++option)
        QVERIFY2(openFromMenu(QStringLiteral("alt+s"), Mnemonics.at(option), Options.at(option)), qPrintable(problem));
    QString outside;
    QVERIFY2(waitUntil(
                 [&] {
                     for (const QString &option : Options)
                         settledOuterGeometry(shownWindow(option));
                     outside = windowsOutside(monitor);
                     return outside.isEmpty();
                 },
                 5000),
             qPrintable(outside + QStringLiteral(" off the monitor at ") + placeText(monitor)));
}

void tst_desktops::everyWindowIsBackInTheWorkAreaAfterTheScreenShrinks_data()
{
    QTest::addColumn<QSize>("smaller");
    const QStringList sizes = qEnvironmentVariable("SETUP_E2E_SHRINK_TO").split(u',', Qt::SkipEmptyParts);
    for (const QString &size : sizes) {
        const QStringList sides = size.split(u'x');
        QTest::addRow("to %s", qPrintable(size)) << QSize(sides.value(0).toInt(), sides.value(1).toInt());
    }
    if (sizes.isEmpty())
        QTest::addRow("no smaller size") << QSize();
}

void tst_desktops::everyWindowIsBackInTheWorkAreaAfterTheScreenShrinks()
{
    QFETCH(QSize, smaller);
    if (smaller.isEmpty())
        QSKIP("runs on a screen that can change its size (e2e_desktop_openbox_shrink)");
    // The screen takes the size of the mode its output shows, as a display's setting changes it.
    const auto xrandr = [](const QStringList &arguments) {
        QProcess process;
        process.start(QStringLiteral("xrandr"), arguments);
        const bool ran = process.waitForFinished(WindowWait) && process.exitCode() == 0;
        return ran ? QString::fromLocal8Bit(process.readAllStandardOutput()) : QString();
    };
    // "DUMMY0 connected primary 1920x1080+0+0 ..."
    const QString output =
        QRegularExpression(QStringLiteral("^(\\S+) connected primary"), QRegularExpression::MultilineOption)
            .match(xrandr({}))
            .captured(1);
    QVERIFY2(!output.isEmpty(), "xrandr names no primary output");
    const auto setScreen = [&](const QSize &size) {
        const QString text = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        xrandr({QStringLiteral("--output"), output, QStringLiteral("--mode"), text, QStringLiteral("--fb"), text});
        return waitUntil([&] { return QGuiApplication::primaryScreen()->geometry().size() == size; });
    };
    // Each row starts from the screen's first size.
    static const QSize first = QGuiApplication::primaryScreen()->geometry().size();
    QVERIFY2(setScreen(first), "the screen did not take its first size again");
    QVERIFY2(start(), qPrintable(problem));
    QVERIFY2(setUp(ThreePopups), qPrintable(problem));
    for (const int option : {0, 1, 2})
        settledOuterGeometry(shownWindow(Options.at(option)));

    QVERIFY2(setScreen(smaller), "the screen did not take the smaller size");
    QString outside;
    QVERIFY2(
        waitUntil([&] {
            outside = windowsOutside(WindowManagerView::workArea());
            return outside.isEmpty() && WindowManagerView::workArea().size() == smaller;
        }),
        qPrintable(outside + QStringLiteral(" outside the work area ") + placeText(WindowManagerView::workArea())));

    // A popup shown again is kept inside as well.
    const QString &echo = Options.at(2);
    QVERIFY2(closePopup(echo), qPrintable(problem));
    QVERIFY2(openFromMenu(QStringLiteral("alt+s"), Mnemonics.at(2), echo), qPrintable(problem));
    QRect outer;
    QVERIFY2(waitUntil(
                 [&] {
                     outer = WindowManagerView::outerGeometry(shownWindow(echo));
                     return WindowManagerView::workArea().contains(outer);
                 },
                 5000),
             qPrintable(echo + QStringLiteral(" shown again at ") + placeText(outer)));
}

QTEST_MAIN(tst_desktops)
#include "tst_desktops.moc"

/*
 * Puts highlight rings on a fixture board and checks the colours they blend into the picture, how
 * rings with one title act as a group around one popup, and the menu entries made from titles.
 * Tests that look at pixels, menus or popups add their highlights and panels first, show the
 * fixture, and then read the result. The pointer comes either as QtTest mouse moves, whose effect
 * is awaited with QTRY macros, or as direct calls of MouseEnter, MouseLeave and Click, whose
 * effect is checked at once. A closed popup is hidden and kept, so the ring can still be asked for
 * it.
 */
#include "BoardFixture.h"
#include "HighlightMenu.h"
#include "MessageDialog.h"
#include "PopupForm.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

// Fourteen sites in the order and places of the card page, so ring and menu behaviour is
// exercised on the real arrangement (the overlapping protocol and termination rings included).
struct Site
{
    const char *name;
    // Relative to the board's top left corner, like the points given to pixelOnBoard.
    QRect rect;
    const char *title;
};

// Rows with equal titles form one group, so the fourteen rings give seven titles. The titles'
// order of first appearance is the entry order expected in cardSitesGiveSevenNamedEntries, so
// moving a row can change that result. The names end up as object names, by which findChild looks
// rings up.
const Site cardSites[] = {
    {"CommProtA", {451, 120, 37, 43}, "&Communication Protocol"},
    {"ComProtB", {460, 236, 31, 44}, "&Communication Protocol"},
    {"RTSA", {280, 42, 19, 17}, "Auto &RTS"},
    {"RTSB", {257, 175, 19, 17}, "Auto &RTS"},
    {"EchoA", {280, 30, 19, 11}, "&Echo"},
    {"EchoB", {257, 163, 19, 11}, "&Echo"},
    {"Bias1", {415, 146, 21, 17}, "&Bias"},
    {"Bias2", {417, 252, 21, 23}, "&Bias"},
    {"TermA", {464, 111, 24, 18}, "&Port Termination"},
    {"TermB", {474, 226, 17, 9}, "&Port Termination"},
    {"IRQA", {117, 285, 44, 29}, "&IRQ Level"},
    {"IRQB", {283, 296, 49, 30}, "&IRQ Level"},
    {"BaseB", {62, 244, 30, 63}, "Base &Address"},
    {"BaseA", {62, 145, 30, 63}, "Base &Address"},
};

// Renders the board with its child rings anew on each call, so the colour reflects the state at
// that moment. The point must lie inside the board, because QImage::pixel gives no usable colour
// outside the image.
QColor pixelOnBoard(const BoardFixture &fixture, QPoint boardPoint)
{
    return QColor(fixture.board()->grab().toImage().pixel(boardPoint));
}

} // namespace

// QtTest runs the private slots as tests, except that cleanup runs after each test and each data
// row, and a slot ending in _data supplies the rows for the test it is named after.
class TestBoardHighlight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void ringsAreBlendedIntoThePicture();
    void laterRingContainsTheEarlierIdleRingWhereTheyOverlap();
    void pointerLightsTheWholeGroup();
    void groupSharesThePopupOfTheFirstMemberEntered();
    void highlightWithoutPopupStaysLitAlone();
    void panelOfAnotherGroupIsRefused();
    void popupCaptionDropsEveryAmpersand();
    void makeEntryName_data();
    void makeEntryName();
    void cardSitesGiveSevenNamedEntries();
    void kindMenusStandInTheirOrderBeforeHelp();
    void entryPinsAndThenClosesThePopup();
    void checkedEntryClosesThePopupOfTheMemberThatBuiltIt();
};

void TestBoardHighlight::cleanup()
{
    // The answerer set in panelOfAnotherGroupIsRefused captures a local counter by reference.
    // Dropping it here keeps a later message box from writing to a dead variable, even when a
    // failed check has left the test early.
    MessageDialog::setAnswerer({});
}

void TestBoardHighlight::ringsAreBlendedIntoThePicture()
{
    BoardFixture fixture;
    TBoardHighlight *ring = fixture.addHighlight("Ring", QRect(100, 100, 21, 17), "&Ring");
    // Without this, entering the ring could open a popup, and the test is about the ring's colours
    // alone.
    ring->setCreatePopup(false);
    fixture.show();

    // Idle: the centre takes 0.16 x 0.5 of the yellow; the corners keep the picture.
    QCOMPARE(pixelOnBoard(fixture, QPoint(110, 108)), QColor(138, 138, 118));
    // (100, 100) is inside the ring's rectangle but outside the drawn shape: the rectangle's
    // corners stay unblended.
    QCOMPARE(pixelOnBoard(fixture, QPoint(100, 100)), QColor(BoardFixture::PictureColor));

    // Lit and active are two further strengths of the same blend. Each step adds 5 to red and
    // green and takes 5 from blue: 138, 138, 118 becomes 143, 143, 113 and then 148, 148, 108.
    ring->MouseEnter(false);
    QCOMPARE(pixelOnBoard(fixture, QPoint(110, 108)), QColor(143, 143, 113));
    ring->SetPopupActive(true, false);
    QCOMPARE(pixelOnBoard(fixture, QPoint(110, 108)), QColor(148, 148, 108));
}

void TestBoardHighlight::laterRingContainsTheEarlierIdleRingWhereTheyOverlap()
{
    BoardFixture fixture;
    // The order of these two calls decides which ring counts as the later one and therefore
    // includes the other in its image.
    TBoardHighlight *protocol = fixture.addHighlight("CommProtA", QRect(451, 120, 37, 43), "&Communication Protocol");
    TBoardHighlight *termination = fixture.addHighlight("TermA", QRect(464, 111, 24, 18), "&Port Termination");
    fixture.show();

    // (470, 125) lies inside both: the later ring blends into what the earlier one drew.
    const QPoint shared(470, 125);
    const QImage alone = protocol->IdleImage();
    // IdleImage has its origin at the ring's own corner, so the board point is shifted by the
    // ring's position: (470, 125) is (19, 5) in the protocol ring and (6, 14) in the termination
    // ring.
    const QColor earlierRing(alone.pixel(shared - protocol->pos()));
    QVERIFY(earlierRing != QColor(BoardFixture::PictureColor));
    const QColor onTop(termination->IdleImage().pixel(shared - termination->pos()));
    QImage expected(1, 1, QImage::Format_RGB32);
    expected.fill(earlierRing);
    // If the two colours were equal, the final comparison could not tell a blend of both rings
    // from the earlier ring alone.
    QVERIFY(onTop != earlierRing);
    QCOMPARE(pixelOnBoard(fixture, shared), onTop);
}

void TestBoardHighlight::pointerLightsTheWholeGroup()
{
    BoardFixture fixture;
    // Popups are switched off on all fourteen rings, so no window can open over the board and take
    // the pointer.
    for (const Site &site : cardSites)
        fixture.addHighlight(site.name, site.rect, site.title)->setCreatePopup(false);
    TBoardHighlight *rtsA = fixture.board()->findChild<TBoardHighlight *>("RTSA");
    TBoardHighlight *rtsB = fixture.board()->findChild<TBoardHighlight *>("RTSB");
    TBoardHighlight *echoA = fixture.board()->findChild<TBoardHighlight *>("EchoA");
    fixture.show();

    // Taken before the pointer moves, as the reference for the last check. The sample sits on
    // RTSB, which the pointer never touches, so a changed colour there can come only through the
    // group.
    const QColor idle = pixelOnBoard(fixture, rtsB->geometry().center());
    QTest::mouseMove(rtsA, rtsA->rect().center());
    QTRY_VERIFY(rtsA->Lit());
    QVERIFY(rtsB->Lit());
    // EchoA ends at row 40 and RTSA begins at row 42, yet it stays dark: the title makes the
    // group, not the distance.
    QVERIFY(!echoA->Lit());
    QVERIFY(pixelOnBoard(fixture, rtsB->geometry().center()) != idle);
}

void TestBoardHighlight::groupSharesThePopupOfTheFirstMemberEntered()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("ComProtPanel", QRect(0, 263, 246, 118));
    TBoardHighlight *a = fixture.addHighlight("CommProtA", QRect(451, 120, 37, 43), "&Communication Protocol", panel);
    TBoardHighlight *b = fixture.addHighlight("ComProtB", QRect(460, 236, 31, 44), "&Communication Protocol", panel);
    fixture.show();

    // B builds the popup; passing over the bare board closes it again.
    QTest::mouseMove(b, b->rect().center());
    QTRY_VERIFY(b->Popup());
    QTest::mouseMove(fixture.board(), QPoint(300, 400));
    // Popup() still returns the window after closing; visibility, not a null pointer, tells that
    // it is closed.
    QTRY_VERIFY(!b->Popup()->isVisible());
    QVERIFY(!b->Lit());

    // Entering A lights both and shows B's popup again; no second popup is built.
    QTest::mouseMove(a, a->rect().center());
    QTRY_VERIFY(a->Lit());
    QVERIFY(b->Lit());
    // The popup stays with the member that built it. A null Popup() therefore doesn't mean that
    // the group has none.
    QVERIFY(!a->Popup());
    QVERIFY(b->Popup()->isVisible());
    int popups = 0;
    // Counts hidden windows too, so a second popup would be found even if it were closed. The
    // caption is the title without its ampersand.
    for (QWidget *window : QApplication::topLevelWidgets())
        popups += window->windowTitle() == QLatin1String("Communication Protocol");
    QCOMPARE(popups, 1);

    // Leaving A for a place outside the popup closes the group's popup and darkens both.
    QTest::mouseMove(fixture.window(), QPoint(900, 700));
    QTRY_VERIFY(!b->Popup()->isVisible());
    QVERIFY(!a->Lit());
    QVERIFY(!b->Lit());
}

// A group goes dark when its popup closes. This ring has no popup to close, so leaving it doesn't
// darken it.
void TestBoardHighlight::highlightWithoutPopupStaysLitAlone()
{
    BoardFixture fixture;
    TBoardHighlight *lone = fixture.addHighlight("Lone", QRect(100, 100, 30, 30), "&Lone");
    lone->setCreatePopup(false);
    fixture.show();
    lone->MouseEnter(false);
    lone->MouseLeave(false);
    QVERIFY(lone->Lit());
    QVERIFY(!lone->Popup());
}

void TestBoardHighlight::panelOfAnotherGroupIsRefused()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("Panel", QRect(0, 0, 100, 100));
    TRadioPanel *other = fixture.addPanel("Other", QRect(0, 0, 100, 100));
    // Giving the panel to this ring ties it to the group titled "&One"; both calls below are
    // judged against that.
    fixture.addHighlight("A", QRect(0, 0, 20, 20), "&One", panel);
    TBoardHighlight *sameGroup = fixture.addHighlight("B", QRect(30, 0, 20, 20), "&One");
    TBoardHighlight *otherGroup = fixture.addHighlight("C", QRect(60, 0, 20, 20), "&Two", other);
    int boxes = 0;
    // Stands in for the real message box, which would wait for a user, and counts the calls so
    // that the test can require a silent refusal.
    MessageDialog::setAnswerer([&](auto, auto, auto, auto) {
        ++boxes;
        return QMessageBox::Ok;
    });

    otherGroup->setRadioPanel(panel);
    // A refused panel leaves the previous one in place instead of clearing it.
    QCOMPARE(otherGroup->RadioPanel(), other);
    sameGroup->setRadioPanel(panel);
    QCOMPARE(sameGroup->RadioPanel(), panel);
    QCOMPARE(boxes, 0);
}

void TestBoardHighlight::popupCaptionDropsEveryAmpersand()
{
    TBoardHighlight highlight;
    // Qt's menus would show a doubled ampersand as one literal ampersand; the caption drops both.
    highlight.setTitle("&&A");
    QCOMPARE(highlight.PopupCaption(), QStringLiteral("A"));
    highlight.setTitle("Base &Address");
    QCOMPARE(highlight.PopupCaption(), QStringLiteral("Base Address"));
    QCOMPARE(highlight.EntryName(), QStringLiteral("BaseAddress"));
}

// Letters are kept, while digits and underscores count only after a first letter. In "2-way &
// back" the 2 and the hyphen go before any letter is seen, then the blanks and the ampersand,
// leaving "wayback"; "Echo_2" keeps its tail.
void TestBoardHighlight::makeEntryName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("ampersand and blank are dropped") << "&Communication Protocol" << "CommunicationProtocol";
    QTest::newRow("accelerator inside a word") << "Base &Address" << "BaseAddress";
    QTest::newRow("accelerator on a capital") << "Auto &RTS" << "AutoRTS";
    QTest::newRow("an identifier stays as it is") << "Echo_2" << "Echo_2";
    QTest::newRow("leading digits and signs go") << "2-way & back" << "wayback";
    QTest::newRow("no letter at all gives nothing") << "12 & 34" << "";
    QTest::newRow("empty stays empty") << "" << "";
}

void TestBoardHighlight::makeEntryName()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(HighlightMenu::MakeEntryName(title), name);
}

void TestBoardHighlight::cardSitesGiveSevenNamedEntries()
{
    BoardFixture fixture;
    for (const Site &site : cardSites)
        fixture.addHighlight(site.name, site.rect, site.title);
    fixture.show();

    QCOMPARE(fixture.topLevelCaptions(), QStringList({"&File", "&Settings", "&Help"}));
    QCOMPARE(fixture.entryCaptions("&Settings"),
             QStringList({"&Communication Protocol", "Auto &RTS", "&Echo", "&Bias", "&Port Termination", "&IRQ Level",
                          "Base &Address"}));
    QStringList names;
    // Index 1 is the settings menu because the caption check above has fixed the order as file,
    // settings, help.
    QMenu *settings = fixture.menuBar()->actions().at(1)->menu();
    for (QAction *entry : settings->actions())
        names << entry->objectName();
    QCOMPARE(settings->objectName(), QStringLiteral("Settings1"));
    // The number makes the object name unique. Bias1 and Bias2 are already names of two rings on
    // the board, so this entry is expected as Bias3.
    QCOMPARE(names, QStringList({"CommunicationProtocol1", "AutoRTS1", "Echo1", "Bias3", "PortTermination1",
                                 "IRQLevel1", "BaseAddress1"}));
}

// The highlights are added as options, settings, calibration, but the menus must follow the fixed
// order of the kinds. The highlight with the empty title gets no entry, so the settings menu holds
// just "&Jumper".
void TestBoardHighlight::kindMenusStandInTheirOrderBeforeHelp()
{
    BoardFixture fixture;
    fixture.addHighlight("Feature", QRect(10, 10, 20, 20), "&Feature", nullptr, Highlight::htOptions);
    fixture.addHighlight("Jumper", QRect(40, 10, 20, 20), "&Jumper", nullptr, Highlight::htSettings);
    fixture.addHighlight("Trim", QRect(70, 10, 20, 20), "&Trim", nullptr, Highlight::htCalibration);
    fixture.addHighlight("Untitled", QRect(100, 10, 20, 20), "", nullptr, Highlight::htSettings);
    fixture.show();
    QCOMPARE(fixture.topLevelCaptions(), QStringList({"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
    QCOMPARE(fixture.entryCaptions("&Settings"), QStringList({"&Jumper"}));
}

void TestBoardHighlight::entryPinsAndThenClosesThePopup()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("EchoPanel", QRect(512, 451, 225, 92));
    TBoardHighlight *echo = fixture.addHighlight("EchoA", QRect(280, 30, 19, 11), "&Echo", panel);
    fixture.show();
    QAction *entry = fixture.menuBar()->actions().at(1)->menu()->actions().first();

    // Hovered, not pinned: the entry pins it and sets the mark.
    echo->MouseEnter(false);
    QVERIFY(echo->Popup()->isVisible());
    QVERIFY(!echo->Pinned());
    entry->trigger();
    QVERIFY(echo->Pinned());
    QVERIFY(entry->isChecked());
    QVERIFY(echo->Popup()->isVisible());

    // The same entry now closes, because its popup is pinned. The choice hangs on the pin, not on
    // visibility: the popup was already visible before the first trigger.
    entry->trigger();
    QVERIFY(!echo->Popup()->isVisible());
    QVERIFY(!entry->isChecked());
    QVERIFY(!echo->Lit());
}

// Bias1 joins the group first, but Bias2 is entered first and so owns the popup. The shared entry
// has to reach the popup through the group; looking only at Bias1 would find none and leave the
// window open.
void TestBoardHighlight::checkedEntryClosesThePopupOfTheMemberThatBuiltIt()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("BiasPanel", QRect(0, 401, 244, 100));
    TBoardHighlight *adder = fixture.addHighlight("Bias1", QRect(415, 146, 21, 17), "&Bias", panel);
    TBoardHighlight *builder = fixture.addHighlight("Bias2", QRect(417, 252, 21, 23), "&Bias", panel);
    fixture.show();
    QAction *entry = fixture.menuBar()->actions().at(1)->menu()->actions().first();

    builder->MouseEnter(false);
    builder->Click();
    QVERIFY(!adder->Popup());
    QVERIFY(entry->isChecked());

    entry->trigger();
    QVERIFY(!builder->Popup()->isVisible());
    QVERIFY(!entry->isChecked());
}

// The class with Q_OBJECT is defined in this source file, so its moc output is included here,
// after the full definition.
QTEST_MAIN(TestBoardHighlight)
#include "tst_boardhighlight.moc"

/*
 * Checks the three-pin jumper: its face in each shunt position and orientation, and how clicks,
 * keys and writes from code change it. Faces are compared with character pictures of the default
 * 43 by 18 size, or with the upward face turned by a helper. The fixture makes a host window and a
 * jumper before each test and removes them afterwards; tests that need a panel or a second jumper
 * add it to the same host. Clicks and repaints that the jumper types share are checked by common
 * helpers.
 */
#include "JumperTestSupport.h"
#include "RadioPanel.h"
#include "ThreeJumper.h"

#include <QSignalSpy>
#include <QTest>

using namespace Orientation;
using FaceTest::art;
using FaceTest::shot;
using JumperTest::buttonFace;
using JumperTest::legend;
using JumperTest::settle;

namespace {

// clang-format off
// The default 43 x 18 face: block (1, 1, 42, 17) with 9 x 9 corners, pins (7, 6, 13, 12),
// (18, 6, 24, 12) and (30, 6, 36, 12), shunts (0, 0, 27, 18) and (15, 0, 43, 18).
const QStringList openFace{
    "...........................................",
    "...#####################################...",
    "..#ggggggggggggggggggggggggggggggggggggg#..",
    ".#ggggggggggggggggggggggggggggggggggggggg#.",
    ".#ggggggggggggggggggggggggggggggggggggggg#.",
    ".#ggggggggggggggggggggggggggggggggggggggg#.",
    ".#ggggggyyyygggggggyyyyggggggggyyyygggggg#.",
    ".#gggggyyyyyygggggyyyyyyggggggyyyyyyggggg#.",
    ".#gggggyyyyyygggggyyyyyyggggggyyyyyyggggg#.",
    ".#gggggyyyyyygggggyyyyyyggggggyyyyyyggggg#.",
    ".#gggggyyyyyygggggyyyyyyggggggyyyyyyggggg#.",
    ".#ggggggyyyygggggggyyyyggggggggyyyygggggg#.",
    ".#ggggggggggggggggggggggggggggggggggggggg#.",
    ".#ggggggggggggggggggggggggggggggggggggggg#.",
    ".#ggggggggggggggggggggggggggggggggggggggg#.",
    "..#ggggggggggggggggggggggggggggggggggggg#..",
    "...#####################################...",
    "...........................................",
};

// The shunt fills columns 0 to 26 over the full height, one pixel beyond the block on three sides,
// and its square corners hide the block's round ones. The pins are visible on top of it. Only the
// third pin, at columns 30 to 35, still lies on grey.
const QStringList leftFace{
    "###########################................",
    "#mmmmmmmmmmmmmmmmmmmmmmmmm##############...",
    "#mmmmmmmmmmmmmmmmmmmmmmmmm#ggggggggggggg#..",
    "#mmmmmmmmmmmmmmmmmmmmmmmmm#gggggggggggggg#.",
    "#mmmmmmmmmmmmmmmmmmmmmmmmm#gggggggggggggg#.",
    "#mmmmmmmmmmmmmmmmmmmmmmmmm#gggggggggggggg#.",
    "#mmmmmmmyyyymmmmmmmyyyymmm#ggggyyyygggggg#.",
    "#mmmmmmyyyyyymmmmmyyyyyymm#gggyyyyyyggggg#.",
    "#mmmmmmyyyyyymmmmmyyyyyymm#gggyyyyyyggggg#.",
    "#mmmmmmyyyyyymmmmmyyyyyymm#gggyyyyyyggggg#.",
    "#mmmmmmyyyyyymmmmmyyyyyymm#gggyyyyyyggggg#.",
    "#mmmmmmmyyyymmmmmmmyyyymmm#ggggyyyygggggg#.",
    "#mmmmmmmmmmmmmmmmmmmmmmmmm#gggggggggggggg#.",
    "#mmmmmmmmmmmmmmmmmmmmmmmmm#gggggggggggggg#.",
    "#mmmmmmmmmmmmmmmmmmmmmmmmm#gggggggggggggg#.",
    "#mmmmmmmmmmmmmmmmmmmmmmmmm#ggggggggggggg#..",
    "#mmmmmmmmmmmmmmmmmmmmmmmmm##############...",
    "###########################................",
};

// Not the mirror image of leftFace. This shunt is 28 pixels wide, columns 15 to 42, against 27 on
// the left, and the pins start at columns 7, 18 and 30, so the gaps between them differ by a
// pixel. Write it out; don't derive it by reversing the rows.
const QStringList rightFace{
    "...............############################",
    "...#############mmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "..#gggggggggggg#mmmmmmmmmmmmmmmmmmmmmmmmmm#",
    ".#ggggggggggggg#mmmmmmmmmmmmmmmmmmmmmmmmmm#",
    ".#ggggggggggggg#mmmmmmmmmmmmmmmmmmmmmmmmmm#",
    ".#ggggggggggggg#mmmmmmmmmmmmmmmmmmmmmmmmmm#",
    ".#ggggggyyyyggg#mmmyyyymmmmmmmmyyyymmmmmmm#",
    ".#gggggyyyyyygg#mmyyyyyymmmmmmyyyyyymmmmmm#",
    ".#gggggyyyyyygg#mmyyyyyymmmmmmyyyyyymmmmmm#",
    ".#gggggyyyyyygg#mmyyyyyymmmmmmyyyyyymmmmmm#",
    ".#gggggyyyyyygg#mmyyyyyymmmmmmyyyyyymmmmmm#",
    ".#ggggggyyyyggg#mmmyyyymmmmmmmmyyyymmmmmmm#",
    ".#ggggggggggggg#mmmmmmmmmmmmmmmmmmmmmmmmmm#",
    ".#ggggggggggggg#mmmmmmmmmmmmmmmmmmmmmmmmmm#",
    ".#ggggggggggggg#mmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "..#gggggggggggg#mmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "...#############mmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "...............############################",
};
// clang-format on

} // namespace

// QObject has to be the first base for moc. The fixture is a plain second base that supplies host,
// jumper and the calls make, reset and doubleClickAt.
class TestThreeJumper : public QObject, private JumperTest::Fixture<TThreeJumper>
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void defaults();
    void defaultFaceInEachState_data();
    void defaultFaceInEachState();
    void borderStyleNoneKeepsTheShuntOutline();
    void backgroundOnAPanelIsThePanelColour();
    void eachOrientationIsTheUpFaceTurned_data();
    void eachOrientationIsTheUpFaceTurned();
    void upright18By43JumperPutsTheLeftPairOnTop();
    void clicksCycleTheShunt_data();
    void clicksCycleTheShunt();
    void doubleClickMovesOnce();
    void clickLeavesThePanelAlone();
    void spaceIsTheClickAndTheFocusOnlyAddsAMark();
    void forbiddingOpen_data();
    void forbiddingOpen();
    void writesFromCodeRepaintOnlyOnChange_data();
    void writesFromCodeRepaintOnlyOnChange();
};

void TestThreeJumper::initTestCase()
{
    // Sets the background colour before any jumper exists, so the pictures do not depend on the
    // desktop's theme.
    JumperTest::useButtonFace();
}

void TestThreeJumper::init()
{
    make();
}

void TestThreeJumper::cleanup()
{
    reset();
}

void TestThreeJumper::defaults()
{
    QCOMPARE(jumper->size(), QSize(43, 18));
    QCOMPARE(jumper->JumperState(), jsOpen);
    QCOMPARE(jumper->BaseColor(), QColor(0x80, 0x80, 0x80));
    QCOMPARE(jumper->PinColor(), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(jumper->JumperColor(), QColor(0x80, 0x00, 0x00));
    QCOMPARE(jumper->Orientation(), otUp);
    QCOMPARE(jumper->BorderStyle(), bsSingle);
    QCOMPARE(jumper->AllowOpen(), true);
}

void TestThreeJumper::defaultFaceInEachState_data()
{
    QTest::addColumn<TJumperState>("state");
    QTest::addColumn<QStringList>("face");
    QTest::newRow("open: a grey block with three bare pins") << jsOpen << openFace;
    QTest::newRow("left: the shunt covers the left and middle pins") << jsLeft << leftFace;
    QTest::newRow("right: the shunt covers the middle and right pins") << jsRight << rightFace;
}

void TestThreeJumper::defaultFaceInEachState()
{
    QFETCH(TJumperState, state);
    QFETCH(QStringList, face);
    jumper->setJumperState(state);
    QCOMPARE(art(shot(jumper), legend), face);
}

void TestThreeJumper::borderStyleNoneKeepsTheShuntOutline()
{
    jumper->setBorderStyle(bsNone);
    QStringList open = openFace;
    // Without the border, the outline's pixels take the block's grey while the rounded shape
    // stays, so the expected face is the open one with each # turned into g.
    open.replaceInStrings(QStringLiteral("#"), QStringLiteral("g"));
    QCOMPARE(art(shot(jumper), legend), open);

    jumper->setJumperState(jsLeft);
    const QStringList left = art(shot(jumper), legend);
    QCOMPARE(left.first(), leftFace.first());
    // Row 8 crosses the pins. Its first 27 characters are the shunt with its outline, unchanged;
    // the other 16 are the block, where the last # has become g.
    QCOMPARE(left.at(8).left(27), leftFace.at(8).left(27));
    QCOMPARE(left.at(8).mid(27), QStringLiteral("gggyyyyyygggggg."));
}

void TestThreeJumper::backgroundOnAPanelIsThePanelColour()
{
    auto *panel = new TRadioPanel(host.get());
    panel->setColor(QColor(0x33, 0x66, 0x99));
    auto *onPanel = new TThreeJumper(panel);
    // Pixel (0, 0) lies outside the block's rounded corner, so it shows the background. That is
    // the parent panel's own colour, or the button face when the parent is the plain host.
    QCOMPARE(shot(onPanel).pixel(0, 0), 0xFF336699);
    QCOMPARE(shot(jumper).pixel(0, 0), buttonFace);
}

void TestThreeJumper::eachOrientationIsTheUpFaceTurned_data()
{
    QTest::addColumn<TOrientationType>("orientation");
    QTest::addColumn<TJumperState>("state");
    const std::pair<TOrientationType, const char *> turns[] = {
        {otDown, "facing down"}, {otLeft, "facing left"}, {otRight, "facing right"}};
    const std::pair<TJumperState, const char *> states[] = {{jsOpen, "open"}, {jsLeft, "left"}, {jsRight, "right"}};
    // Three orientations in three states give nine rows, named like "open, facing down". Facing up
    // is the reference and has no row.
    for (const auto &[orientation, turnName] : turns)
        for (const auto &[state, stateName] : states)
            QTest::addRow("%s, %s", stateName, turnName) << orientation << state;
}

void TestThreeJumper::eachOrientationIsTheUpFaceTurned()
{
    QFETCH(TOrientationType, orientation);
    QFETCH(TJumperState, state);
    jumper->setJumperState(state);
    const QImage up = shot(jumper);

    auto *turned = new TThreeJumper(host.get());
    turned->setOrientation(orientation);
    turned->setJumperState(state);
    // Facing left or right swaps the sides, so the size becomes 18 by 43. Facing down keeps 43 by
    // 18.
    if (isVertical(orientation))
        turned->resize(18, 43);
    QCOMPARE(shot(turned), FaceTest::turned(up, orientation));
}

// The IRQ jumpers are built this way: facing right first, then given their upright size.
void TestThreeJumper::upright18By43JumperPutsTheLeftPairOnTop()
{
    jumper->setOrientation(otRight);
    jumper->resize(18, 43);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    settle();
    // Neither the orientation nor the first showing may bring back the wide default size.
    QCOMPARE(jumper->size(), QSize(18, 43));

    jumper->setJumperState(jsLeft);
    QStringList face = art(shot(jumper), legend);
    QCOMPARE(face.size(), 43);
    // Pins one above the other in columns 6 to 11, the shunt over rows 0 to 26.
    QCOMPARE(face.at(9).mid(5, 8), QStringLiteral("myyyyyym"));
    QCOMPARE(face.at(21).mid(5, 8), QStringLiteral("myyyyyym"));
    QCOMPARE(face.at(33).mid(5, 8), QStringLiteral("gyyyyyyg"));
    // Row 26 is the lower edge of the shunt, black across the full width; in row 27 the block goes
    // on, one pixel narrower on each side.
    QCOMPARE(face.at(26), QStringLiteral("##################"));
    QCOMPARE(face.at(27).mid(1, 16), QStringLiteral("#gggggggggggggg#"));

    jumper->setJumperState(jsRight);
    face = art(shot(jumper), legend);
    QCOMPARE(face.at(9).mid(5, 8), QStringLiteral("gyyyyyyg"));
    QCOMPARE(face.at(21).mid(5, 8), QStringLiteral("myyyyyym"));
    QCOMPARE(face.at(33).mid(5, 8), QStringLiteral("myyyyyym"));
    // On the other pair the shunt starts at row 15, just as it starts at column 15 in the wide
    // face.
    QCOMPARE(face.at(15), QStringLiteral("##################"));
}

void TestThreeJumper::clicksCycleTheShunt_data()
{
    QTest::addColumn<bool>("allowOpen");
    QTest::addColumn<QList<TJumperState>>("afterEachClick");
    QTest::newRow("with the open position allowed: open, left, right, open")
        << true << QList<TJumperState>{jsLeft, jsRight, jsOpen, jsLeft};
    // The list starts with the right pair because forbidding the open position has already moved
    // the shunt to the left before the first click.
    QTest::newRow("without it: left, right, left") << false << QList<TJumperState>{jsRight, jsLeft, jsRight};
}

void TestThreeJumper::clicksCycleTheShunt()
{
    QFETCH(bool, allowOpen);
    QFETCH(QList<TJumperState>, afterEachClick);
    jumper->setAllowOpen(allowOpen);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QSignalSpy clicks(jumper, &TThreeJumper::OnClick);
    QList<TJumperState> seen;
    // Reads the state inside the signal, so the shunt must have moved before OnClick is sent.
    connect(jumper, &TThreeJumper::OnClick, this, [&](QObject *) { seen << jumper->JumperState(); });

    for (int i = 0; i < afterEachClick.size(); ++i)
        QTest::mouseClick(jumper, Qt::LeftButton, {}, QPoint(20, 9));
    QCOMPARE(seen, afterEachClick);
    QCOMPARE(clicks.count(), afterEachClick.size());
    QCOMPARE(clicks.at(0).at(0).value<QObject *>(), jumper);
}

void TestThreeJumper::doubleClickMovesOnce()
{
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QSignalSpy clicks(jumper, &TThreeJumper::OnClick);
    doubleClickAt(QPoint(20, 9));
    QCOMPARE(clicks.count(), 1);
    // From open, one step leads to the left pair. Had the second press counted as well, the shunt
    // would be on the right.
    QCOMPARE(jumper->JumperState(), jsLeft);
}

// A three-pin jumper has no radio behaviour, even on a panel whose radio group is on.
void TestThreeJumper::clickLeavesThePanelAlone()
{
    auto *panel = new TRadioPanel(host.get());
    panel->setRadioEnabled(true);
    panel->show();
    auto *onPanel = new TThreeJumper(panel);
    QSignalSpy changes(panel, &TRadioPanel::OnRadioChange);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QTest::mouseClick(onPanel, Qt::LeftButton, {}, QPoint(20, 9));
    QCOMPARE(onPanel->JumperState(), jsLeft);
    QCOMPARE(changes.count(), 0);
}

void TestThreeJumper::forbiddingOpen_data()
{
    QTest::addColumn<TJumperState>("before");
    QTest::addColumn<TJumperState>("after");
    QTest::newRow("an open shunt moves to the left pair") << jsOpen << jsLeft;
    QTest::newRow("a shunt on the right pair stays") << jsRight << jsRight;
    QTest::newRow("a shunt on the left pair stays") << jsLeft << jsLeft;
}

void TestThreeJumper::forbiddingOpen()
{
    QFETCH(TJumperState, before);
    QFETCH(TJumperState, after);
    // Created before the writes below, so it would catch an OnClick sent by any of them; changes
    // from code must not count as clicks.
    QSignalSpy clicks(jumper, &TThreeJumper::OnClick);
    jumper->setJumperState(before);
    jumper->setAllowOpen(false);
    QCOMPARE(jumper->JumperState(), after);

    // Writing the open position is refused from then on, silently.
    const QImage shown = shot(jumper);
    jumper->setJumperState(jsOpen);
    QCOMPARE(jumper->JumperState(), after);
    QCOMPARE(shot(jumper), shown);
    QCOMPARE(clicks.count(), 0);

    // Allowing the open position again only lifts the ban: a shunt that was moved from open to
    // left stays on the left.
    jumper->setAllowOpen(true);
    QCOMPARE(jumper->JumperState(), after);
}

void TestThreeJumper::writesFromCodeRepaintOnlyOnChange_data()
{
    // Has to come first, because it also sets up the data columns that the rows below fill.
    JumperTest::addSharedPropertyRows();
    // Each row names a property, then gives its default value and a different one.
    QTest::newRow("JumperState") << QByteArray("JumperState") << QVariant::fromValue(jsOpen)
                                 << QVariant::fromValue(jsRight);
    // This write shows in the face as well: the jumper starts open, so forbidding that position
    // moves the shunt to the left pair.
    QTest::newRow("AllowOpen") << QByteArray("AllowOpen") << QVariant(true) << QVariant(false);
}

void TestThreeJumper::writesFromCodeRepaintOnlyOnChange()
{
    JumperTest::checkWriteRepaintsOnlyOnChange(host.get(), jumper);
}

void TestThreeJumper::spaceIsTheClickAndTheFocusOnlyAddsAMark()
{
    JumperTest::checkKeyboardClick(host.get(), jumper);
}

QTEST_MAIN(TestThreeJumper)
#include "tst_threejumper.moc"

#include "JumperTestSupport.h"
#include "RadioPanel.h"
#include "TwoJumper.h"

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
const QStringList openFace{
    "..................................",
    "...############################...",
    "..#gggggggggggggggggggggggggggg#..",
    ".#gggggggggggggggggggggggggggggg#.",
    ".#gggggggggggggggggggggggggggggg#.",
    ".#gggggggggggggggggggggggggggggg#.",
    ".#gggggggyyyyggggggggyyyyggggggg#.",
    ".#ggggggyyyyyyggggggyyyyyygggggg#.",
    ".#ggggggyyyyyyggggggyyyyyygggggg#.",
    ".#ggggggyyyyyyggggggyyyyyygggggg#.",
    ".#ggggggyyyyyyggggggyyyyyygggggg#.",
    ".#gggggggyyyyggggggggyyyyggggggg#.",
    ".#gggggggggggggggggggggggggggggg#.",
    ".#gggggggggggggggggggggggggggggg#.",
    ".#gggggggggggggggggggggggggggggg#.",
    "..#gggggggggggggggggggggggggggg#..",
    "...############################...",
    "..................................",
};

const QStringList closedFace{
    "##################################",
    "#mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "#mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "#mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "#mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "#mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "#mmmmmmmmyyyymmmmmmmmyyyymmmmmmmm#",
    "#mmmmmmmyyyyyymmmmmmyyyyyymmmmmmm#",
    "#mmmmmmmyyyyyymmmmmmyyyyyymmmmmmm#",
    "#mmmmmmmyyyyyymmmmmmyyyyyymmmmmmm#",
    "#mmmmmmmyyyyyymmmmmmyyyyyymmmmmmm#",
    "#mmmmmmmmyyyymmmmmmmmyyyymmmmmmmm#",
    "#mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "#mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "#mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "#mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "#mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm#",
    "##################################",
};
// clang-format on

} // namespace

// A panel class of its own is not a radio panel: partners are found by exact class.
class TDerivedPanel : public TRadioPanel
{
    Q_OBJECT

public:
    using TRadioPanel::TRadioPanel;
};

class TestTwoJumper : public QObject, private JumperTest::Fixture<TTwoJumper>
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void defaults();
    void defaultFaceOpenAndClosed();
    void borderStyleNoneDrawsNoBlackOutline();
    void backgroundComesFromAnExactRadioPanel_data();
    void backgroundComesFromAnExactRadioPanel();
    void eachOrientationIsTheUpFaceTurned_data();
    void eachOrientationIsTheUpFaceTurned();
    void verticalJumperHasItsPinsOneAboveTheOther();
    void orientationChangeTurnsTheBoxOnlyOnceShown_data();
    void orientationChangeTurnsTheBoxOnlyOnceShown();
    void turningBackAndForthAfterEachPaint();
    void clickReversesThenReports();
    void onlyALeftPressAndReleaseInsideIsAClick();
    void doubleClickReversesOnce();
    void spaceIsTheClickAndTheFocusOnlyAddsAMark();
    void writesFromCodeRepaintOnlyOnChange_data();
    void writesFromCodeRepaintOnlyOnChange();
};

void TestTwoJumper::initTestCase()
{
    JumperTest::useButtonFace();
}

void TestTwoJumper::init()
{
    make();
}

void TestTwoJumper::cleanup()
{
    reset();
}

void TestTwoJumper::defaults()
{
    QCOMPARE(jumper->size(), QSize(34, 18));
    QCOMPARE(jumper->Closed(), false);
    QCOMPARE(jumper->BaseColor(), QColor(0x80, 0x80, 0x80));
    QCOMPARE(jumper->PinColor(), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(jumper->JumperColor(), QColor(0x80, 0x00, 0x00));
    QCOMPARE(jumper->Orientation(), otUp);
    QCOMPARE(jumper->BorderStyle(), bsSingle);
    QVERIFY(!jumper->isHidden());
}

void TestTwoJumper::defaultFaceOpenAndClosed()
{
    QCOMPARE(art(shot(jumper), legend), openFace);
    jumper->setClosed(true);
    QCOMPARE(art(shot(jumper), legend), closedFace);
}

void TestTwoJumper::borderStyleNoneDrawsNoBlackOutline()
{
    jumper->setBorderStyle(bsNone);
    QStringList open = openFace;
    open.replaceInStrings(QStringLiteral("#"), QStringLiteral("g"));
    QCOMPARE(art(shot(jumper), legend), open);

    jumper->setClosed(true);
    QStringList closed = closedFace;
    closed.replaceInStrings(QStringLiteral("#"), QStringLiteral("m"));
    QCOMPARE(art(shot(jumper), legend), closed);
}

void TestTwoJumper::backgroundComesFromAnExactRadioPanel_data()
{
    QTest::addColumn<QString>("parentKind");
    QTest::addColumn<QRgb>("background");
    QTest::newRow("on a plain widget the background is the button face") << "plain" << buttonFace;
    QTest::newRow("on a radio panel the background is the panel's colour") << "panel" << QRgb(0xFF336699);
    QTest::newRow("on a panel subclass the background is the button face") << "derived" << buttonFace;
}

void TestTwoJumper::backgroundComesFromAnExactRadioPanel()
{
    QFETCH(QString, parentKind);
    QFETCH(QRgb, background);
    QWidget *parent = host.get();
    if (parentKind == "panel")
        parent = new TRadioPanel(host.get());
    else if (parentKind == "derived")
        parent = new TDerivedPanel(host.get());
    if (auto *panel = qobject_cast<TRadioPanel *>(parent))
        panel->setColor(QColor(0x33, 0x66, 0x99));

    auto *onParent = new TTwoJumper(parent);
    const QImage face = shot(onParent);
    QCOMPARE(face.pixel(0, 0), background);
    QCOMPARE(face.pixel(33, 17), background);
    QCOMPARE(face.pixel(1, 1), background);
}

void TestTwoJumper::eachOrientationIsTheUpFaceTurned_data()
{
    QTest::addColumn<TOrientationType>("orientation");
    QTest::addColumn<bool>("closed");
    for (const bool closed : {false, true}) {
        const char *state = closed ? "closed" : "open";
        QTest::addRow("%s, facing down: turned by half a turn", state) << otDown << closed;
        QTest::addRow("%s, facing left: turned anticlockwise", state) << otLeft << closed;
        QTest::addRow("%s, facing right: turned clockwise", state) << otRight << closed;
    }
}

void TestTwoJumper::eachOrientationIsTheUpFaceTurned()
{
    QFETCH(TOrientationType, orientation);
    QFETCH(bool, closed);
    jumper->setClosed(closed);
    const QImage up = shot(jumper);

    auto *turned = new TTwoJumper(host.get());
    turned->setOrientation(orientation);
    turned->setClosed(closed);
    if (isVertical(orientation))
        turned->resize(18, 34);
    const QImage face = shot(turned);
    QCOMPARE(face.size(), isVertical(orientation) ? QSize(18, 34) : QSize(34, 18));
    QCOMPARE(face, FaceTest::turned(up, orientation));
}

void TestTwoJumper::verticalJumperHasItsPinsOneAboveTheOther()
{
    jumper->setOrientation(otLeft);
    jumper->resize(18, 34);
    const QStringList face = art(shot(jumper), legend);
    QCOMPARE(face.size(), 34);
    // The face's pins (8, 6, 14, 12) and (20, 6, 26, 12) stand in rows 20 to 25 and 8 to 13.
    for (const int row : {9, 12, 21, 24})
        QCOMPARE(face.at(row).mid(5, 8), QStringLiteral("gyyyyyyg"));
    for (const int row : {8, 13, 20, 25})
        QCOMPARE(face.at(row).mid(5, 8), QStringLiteral("ggyyyygg"));
    for (const int row : {7, 14, 19, 26})
        QCOMPARE(face.at(row).mid(5, 8), QStringLiteral("gggggggg"));
}

void TestTwoJumper::orientationChangeTurnsTheBoxOnlyOnceShown_data()
{
    QTest::addColumn<bool>("paintedFirst");
    QTest::addColumn<QList<TOrientationType>>("writes");
    QTest::addColumn<QSize>("size");
    QTest::newRow("a shown jumper turned to face right stands upright")
        << true << QList<TOrientationType>{otRight} << QSize(18, 34);
    QTest::newRow("a shown jumper turned to face left stands upright")
        << true << QList<TOrientationType>{otLeft} << QSize(18, 34);
    QTest::newRow("a shown jumper turned upside down keeps its size")
        << true << QList<TOrientationType>{otDown} << QSize(34, 18);
    QTest::newRow("turned to the left and back before it repaints, it keeps its size")
        << true << QList<TOrientationType>{otLeft, otUp} << QSize(34, 18);
    QTest::newRow("turned within the vertical pair, it turns only once")
        << true << QList<TOrientationType>{otLeft, otRight} << QSize(18, 34);
    QTest::newRow("turned before its first paint, it keeps the size it was given")
        << false << QList<TOrientationType>{otRight} << QSize(34, 18);
}

void TestTwoJumper::orientationChangeTurnsTheBoxOnlyOnceShown()
{
    QFETCH(bool, paintedFirst);
    QFETCH(QList<TOrientationType>, writes);
    QFETCH(QSize, size);
    FaceTest::PaintCounter paints(jumper);
    if (paintedFirst) {
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        QTRY_VERIFY(paints.count() > 0);
    }
    for (const TOrientationType orientation : writes)
        jumper->setOrientation(orientation);
    const int before = paints.count();
    if (!paintedFirst) {
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    }
    QTRY_VERIFY(paints.count() > before);
    settle();
    QCOMPARE(jumper->size(), size);

    // The paint after the turn shows the face at the new size.
    const QImage up = [&] {
        TTwoJumper reference;
        reference.resize(isVertical(writes.last()) ? size.transposed() : size);
        return shot(&reference);
    }();
    QCOMPARE(shot(jumper), FaceTest::turned(up, writes.last()));
}

void TestTwoJumper::turningBackAndForthAfterEachPaint()
{
    FaceTest::PaintCounter paints(jumper);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QTRY_VERIFY(paints.count() > 0);

    jumper->setOrientation(otRight);
    QTRY_COMPARE(jumper->size(), QSize(18, 34));
    jumper->setOrientation(otUp);
    QTRY_COMPARE(jumper->size(), QSize(34, 18));
    const int before = paints.count();
    jumper->update();
    QTRY_VERIFY(paints.count() > before);
    settle();
    QCOMPARE(jumper->size(), QSize(34, 18));
    QCOMPARE(art(shot(jumper), legend), openFace);
}

void TestTwoJumper::clickReversesThenReports()
{
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QSignalSpy clicks(jumper, &TTwoJumper::OnClick);
    QList<bool> seen;
    connect(jumper, &TTwoJumper::OnClick, this, [&](QObject *) { seen << jumper->Closed(); });

    QTest::mouseClick(jumper, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).value<QObject *>(), jumper);
    QCOMPARE(seen, QList<bool>{true});
    QCOMPARE(art(shot(jumper), legend), closedFace);

    QTest::mouseClick(jumper, Qt::LeftButton, {}, QPoint(30, 15));
    QCOMPARE(seen, QList<bool>({true, false}));
    QCOMPARE(jumper->Closed(), false);
}

void TestTwoJumper::onlyALeftPressAndReleaseInsideIsAClick()
{
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QSignalSpy clicks(jumper, &TTwoJumper::OnClick);

    QTest::mouseClick(jumper, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(jumper, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(jumper, Qt::LeftButton, {}, QPoint(60, 5));
    QTest::mouseRelease(jumper, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(jumper->Closed(), false);
}

void TestTwoJumper::doubleClickReversesOnce()
{
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QSignalSpy clicks(jumper, &TTwoJumper::OnClick);

    doubleClickAt(QPoint(5, 5));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(jumper->Closed(), true);
}

void TestTwoJumper::writesFromCodeRepaintOnlyOnChange_data()
{
    JumperTest::addSharedPropertyRows();
    QTest::newRow("Closed") << QByteArray("Closed") << QVariant(false) << QVariant(true);
    QTest::newRow("Orientation") << QByteArray("Orientation") << QVariant::fromValue(otUp)
                                 << QVariant::fromValue(otDown);
}

void TestTwoJumper::writesFromCodeRepaintOnlyOnChange()
{
    JumperTest::checkWriteRepaintsOnlyOnChange(host.get(), jumper);
}

void TestTwoJumper::spaceIsTheClickAndTheFocusOnlyAddsAMark()
{
    JumperTest::checkKeyboardClick(host.get(), jumper);
}

QTEST_MAIN(TestTwoJumper)
#include "tst_twojumper.moc"

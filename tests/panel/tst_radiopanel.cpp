/*
 * Checks the panel that groups jumpers: its defaults, its painted face, the radio behaviour of the
 * two-pin jumpers on it, its late anchors, its focus signal and its design mode. Each test gets a
 * new host window with one panel at (10, 10), and shows them when it needs a real window. Clicks
 * and focus changes go through Qt's event handling, and signal spies count what the panel reports.
 * The design mode is global state, so it is switched off again after every test.
 */
#include "DesignMode.h"
#include "FaceTestSupport.h"
#include "RadioPanel.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using FaceTest::shot;

namespace {

// These go into the application palette before the first widget is made, so the expected pixels do
// not depend on the desktop's theme.
const QRgb buttonFace = 0xFFD4D0C8;
const QRgb light = 0xFFFFFFFF;
const QRgb dark = 0xFF808080;

} // namespace

class TestRadioPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void defaults();
    void linesAreCopied();
    void paintsAFlatBoxOfItsColour();
    void bevels_data();
    void bevels();
    void clicksSelectAJumper_data();
    void clicksSelectAJumper();
    void finalAnchorsWaitForHosting();
    void enteringFromOutsideFiresOnEnter();
    void designModeHidesThePanelOnce();

private:
    std::unique_ptr<QWidget> host;
    // Owned by host, as its child; valid from init until the host is destroyed.
    TRadioPanel *panel = nullptr;
};

void TestRadioPanel::initTestCase()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(buttonFace));
    palette.setColor(QPalette::Light, QColor(light));
    palette.setColor(QPalette::Dark, QColor(dark));
    QApplication::setPalette(palette);
}

void TestRadioPanel::init()
{
    host = std::make_unique<QWidget>();
    host->resize(300, 200);
    panel = new TRadioPanel(host.get());
    panel->move(10, 10);
}

void TestRadioPanel::cleanup()
{
    // Switched off even after a failed test, which returns early and would otherwise leave the
    // mode on for the tests that follow.
    DesignMode::setOn(false);
    host.reset();
    panel = nullptr;
}

void TestRadioPanel::defaults()
{
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    // A plain child would have been shown along with its host. The panel stays hidden until its
    // own show is called, which is why the other tests call it.
    QVERIFY(!panel->isVisible());
    QCOMPARE(panel->size(), QSize(194, 100));
    QCOMPARE(panel->RadioEnabled(), false);
    QCOMPARE(panel->Lines(), QStringList());
    QCOMPARE(panel->MemoHeight(), 58);
    QCOMPARE(panel->FinalAnchors(), Anchor::akLeft | Anchor::akTop);
    QCOMPARE(panel->Color(), QColor(buttonFace));
    QCOMPARE(panel->BevelOuter(), TRadioPanel::bvNone);
    QCOMPARE(panel->Hosted(), false);
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
}

void TestRadioPanel::linesAreCopied()
{
    QStringList lines{QStringLiteral("First line"), QStringLiteral("Second line")};
    panel->setLines(lines);
    lines[0] = QStringLiteral("changed");
    lines << QStringLiteral("added");
    QCOMPARE(panel->Lines(), QStringList({"First line", "Second line"}));
}

void TestRadioPanel::paintsAFlatBoxOfItsColour()
{
    panel->setColor(QColor(0x33, 0x66, 0x99));
    panel->show();
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    const QImage face = shot(panel);
    QCOMPARE(face.size(), QSize(194, 100));
    // With no bevel by default, the colour must reach the outermost rows and columns too.
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            QCOMPARE(face.pixel(x, y), 0xFF336699);
}

void TestRadioPanel::bevels_data()
{
    QTest::addColumn<TRadioPanel::TBevelCut>("bevel");
    QTest::addColumn<QRgb>("topLeft");
    QTest::addColumn<QRgb>("bottomRight");
    QTest::newRow("a raised bevel is light at the top left") << TRadioPanel::bvRaised << light << dark;
    QTest::newRow("a lowered bevel is dark at the top left") << TRadioPanel::bvLowered << dark << light;
}

void TestRadioPanel::bevels()
{
    QFETCH(TRadioPanel::TBevelCut, bevel);
    QFETCH(QRgb, topLeft);
    QFETCH(QRgb, bottomRight);
    panel->setBevelOuter(bevel);
    panel->show();
    const QImage face = shot(panel);
    // The panel is 194 by 100, so column 193 and row 99 are its last. The samples lie 50 pixels
    // along the edges, away from the corners, and the two button face pixels one step further in
    // show that the bevel is one pixel thick.
    QCOMPARE(face.pixel(50, 0), topLeft);
    QCOMPARE(face.pixel(0, 50), topLeft);
    QCOMPARE(face.pixel(50, 99), bottomRight);
    QCOMPARE(face.pixel(193, 50), bottomRight);
    QCOMPARE(face.pixel(1, 1), buttonFace);
    QCOMPARE(face.pixel(192, 98), buttonFace);
}

void TestRadioPanel::clicksSelectAJumper_data()
{
    QTest::addColumn<bool>("radio");
    QTest::addColumn<QString>("closedBefore");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("closedAfter");
    QTest::addColumn<int>("changes");
    // Each string has one character per two-pin jumper, 1 for closed. A change is counted when the
    // click had to open a closed jumper first, once however many there were: "110" with a click on
    // the third gives "001" and one change, while "000" has nothing to open and gives none.
    QTest::newRow("clicking the first while the second is closed leaves only the first closed")
        << true << "010" << 0 << "100" << 1;
    QTest::newRow("clicking the closed one reopens and recloses it, which counts as a change")
        << true << "100" << 0 << "100" << 1;
    QTest::newRow("clicking one while all are open closes it without a change") << true << "000" << 1 << "010" << 0;
    QTest::newRow("clicking one while two are closed leaves only it closed") << true << "110" << 2 << "001" << 1;
    QTest::newRow("without the radio group a click changes only the clicked jumper")
        << false << "010" << 0 << "110" << 0;
}

void TestRadioPanel::clicksSelectAJumper()
{
    QFETCH(bool, radio);
    QFETCH(QString, closedBefore);
    QFETCH(int, clicked);
    QFETCH(QString, closedAfter);
    QFETCH(int, changes);

    // Three two-pin jumpers with a three-pin jumper among them, which the group leaves alone.
    panel->setRadioEnabled(radio);
    QList<TTwoJumper *> jumpers;
    for (int i = 0; i < 3; ++i) {
        // The three-pin jumper is created before the last two-pin one, so it sits in the middle of
        // the panel's children and a walk over them has to step past it.
        if (i == 2) {
            auto *threePin = new TThreeJumper(panel);
            threePin->setObjectName(QStringLiteral("threePin"));
            threePin->setJumperState(Orientation::jsRight);
            threePin->move(10, 70);
        }
        auto *jumper = new TTwoJumper(panel);
        jumper->move(10 + 40 * i, 10);
        jumper->setClosed(closedBefore.at(i) == u'1');
        jumpers << jumper;
    }
    const auto pattern = [&] {
        QString closed;
        for (const TTwoJumper *jumper : jumpers)
            closed += jumper->Closed() ? u'1' : u'0';
        return closed;
    };
    panel->show();
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));

    QSignalSpy radioChanges(panel, &TRadioPanel::OnRadioChange);
    QSignalSpy clicks(jumpers.at(clicked), &TTwoJumper::OnClick);
    QString seenByOnClick;
    // Records the pattern at the moment of the signal: the whole group must be settled before
    // OnClick goes out, not just the clicked jumper.
    connect(jumpers.at(clicked), &TTwoJumper::OnClick, this, [&](QObject *) { seenByOnClick = pattern(); });

    QTest::mouseClick(jumpers.at(clicked), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(pattern(), closedAfter);
    QCOMPARE(radioChanges.count(), changes);
    // Without a change the spy is empty, and at(0) would be out of range.
    if (changes)
        QCOMPARE(radioChanges.at(0).at(0).value<QObject *>(), jumpers.at(clicked));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(seenByOnClick, closedAfter);
    QCOMPARE(panel->findChild<TThreeJumper *>(QStringLiteral("threePin"))->JumperState(), Orientation::jsRight);
}

void TestRadioPanel::finalAnchorsWaitForHosting()
{
    panel->show();
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    const QRect placed = panel->geometry();

    panel->setFinalAnchors(Anchor::akLeft | Anchor::akTop | Anchor::akRight | Anchor::akBottom);
    // Before hosting, the final anchors are only stored. The anchors in force stay left and top,
    // so the resize below leaves the panel where it was.
    QCOMPARE(Anchor::anchors(panel), Anchor::akLeft | Anchor::akTop);
    host->resize(400, 260);
    QCOMPARE(panel->geometry(), placed);

    panel->setHosted();
    QVERIFY(panel->Hosted());
    panel->setFinalAnchors(Anchor::akLeft | Anchor::akTop | Anchor::akRight);
    QCOMPARE(panel->FinalAnchors(), Anchor::akLeft | Anchor::akTop | Anchor::akRight);
    QCOMPARE(Anchor::anchors(panel), Anchor::akLeft | Anchor::akTop | Anchor::akRight);
    // The host grows by 50 in width and 40 in height. Anchored left and right, the panel widens
    // from 194 to 244; without the bottom anchor its height stays 100.
    host->resize(450, 300);
    QCOMPARE(panel->geometry(), QRect(placed.topLeft(), QSize(194 + 50, 100)));
}

void TestRadioPanel::enteringFromOutsideFiresOnEnter()
{
    auto *outside = new QLineEdit(host.get());
    outside->move(220, 10);
    auto *inside = new QLineEdit(panel);
    inside->move(10, 10);
    panel->show();
    host->show();
    // Focus is given only within an active window, so an exposed one is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
    outside->setFocus();
    QTRY_VERIFY(outside->hasFocus());

    QSignalSpy entered(panel, &TRadioPanel::OnEnter);
    inside->setFocus();
    QTRY_COMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).value<QObject *>(), panel);

    // Moving within the panel is no entry.
    panel->setFocus();
    QTRY_VERIFY(panel->hasFocus());
    inside->setFocus();
    QTRY_VERIFY(inside->hasFocus());
    QCOMPARE(entered.count(), 1);

    outside->setFocus();
    QTRY_VERIFY(outside->hasFocus());
    QCOMPARE(entered.count(), 1);

    // What the popup does when it opens.
    panel->setFocus();
    QTRY_COMPARE(entered.count(), 2);
    // The panel's focus policy is Qt::NoFocus, but that governs the Tab key and clicks only;
    // setFocus still works.
    QVERIFY(panel->hasFocus());

    // Tearing the window down while a child of the panel holds the focus is quiet.
    inside->setFocus();
    QTRY_VERIFY(inside->hasFocus());
    // Deletes the panel as well, so the pointer must not be used after this. The spy is a separate
    // object and can still be read.
    host.reset();
    QCOMPARE(entered.count(), 2);
}

void TestRadioPanel::designModeHidesThePanelOnce()
{
    FaceTest::PaintCounter paints(panel);
    DesignMode::setOn(true);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    panel->show();
    QTRY_VERIFY(paints.count() > 0);
    QTRY_VERIFY(panel->isHidden());

    panel->show();
    const int before = paints.count();
    QTRY_VERIFY(paints.count() > before);
    // Gives a pending hide the chance to run; without this, the panel could look visible merely
    // because the hide had not happened yet.
    QCoreApplication::processEvents();
    QVERIFY(panel->isVisible());
}

QTEST_MAIN(TestRadioPanel)
#include "tst_radiopanel.moc"

#include "BaseAddress.h"
#include "BoardFixture.h"
#include "PopupForm.h"
#include "RadioPanel.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Orientation;

// Property writes, in order, through the names a stored layout or the card page uses.
using Writes = QList<QPair<QByteArray, QVariant>>;

namespace {

// Qt caches the interface and owns it, so callers must not delete it.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

QString descriptionOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Description);
}

// Goes through the action interface as assistive software does, not through a mouse event. The
// object must offer one, which the tests below require of jumpers and highlights but not of the
// address switch.
void press(QObject *object)
{
    accessible(object)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Any name other than the two jumper classes gives an address switch, so a misspelt class in a
// table would test the wrong control. The parent deletes the control.
QWidget *newControl(const QByteArray &className, QWidget *parent)
{
    if (className == "TTwoJumper")
        return new TTwoJumper(parent);
    if (className == "TThreeJumper")
        return new TThreeJumper(parent);
    return new TBaseAddress(parent);
}

// The card page's two Bias rings over their panel, shown.
std::pair<TBoardHighlight *, TBoardHighlight *> biasRings(BoardFixture &fixture)
{
    // Both rings share one panel and one caption, and the tests rely on them lighting together as
    // a group. The ampersand marks the shortcut letter and must not turn up in the spoken name.
    TRadioPanel *panel = fixture.addPanel("BiasPanel", QRect(0, 401, 244, 100));
    TBoardHighlight *bias1 = fixture.addHighlight("Bias1", QRect(415, 146, 21, 17), "&Bias", panel);
    TBoardHighlight *bias2 = fixture.addHighlight("Bias2", QRect(417, 252, 21, 23), "&Bias", panel);
    fixture.show();
    return {bias1, bias2};
}

// An IRQ jumper as the card page names it: the left pair selects port B, the right port A.
const Writes irqJumper{{"Caption", "IRQ 5"}, {"LeftText", "port B"}, {"RightText", "port A"}};

} // namespace

// Qt passes accessibility events on only while the platform reports a listening screen reader,
// which no headless platform does; the tests read back what a screen reader would be told.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around each data row too, so a row starts with an empty host
    // and cannot inherit a control from the row before.
    void init();
    void cleanup();

    void nameSaysWhatTheControlIsAndHowItStands_data();
    void nameSaysWhatTheControlIsAndHowItStands();
    void jumpersAreButtonsAndTheSwitchIsNot();
    void pressIsTheUsersClick_data();
    void pressIsTheUsersClick();
    void pressOnARadioPanelRenamesTheJumperItOpens();
    void disabledJumperIgnoresAPress();
    void highlightIsNamedByItsCaptionAndDescribedByItsState();
    void highlightIsAButtonWhosePressPinsItsPopup();

private:
    // Parent of the controls made in the tests; resetting it deletes them.
    std::unique_ptr<QWidget> host;
};

void TestAccessibility::init()
{
    host = std::make_unique<QWidget>();
    host->resize(200, 200);
}

void TestAccessibility::cleanup()
{
    host.reset();
}

// Writes are applied in list order, and the order is part of the test: some rows set the state
// before the caption, or change a word after the state it describes.
void TestAccessibility::nameSaysWhatTheControlIsAndHowItStands_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<QString>("name");
    const QVariant left = QVariant::fromValue(jsLeft);
    const QVariant right = QVariant::fromValue(jsRight);

    // With no caption there is no leading comma either, just the state.
    QTest::newRow("a two-pin jumper without a caption is named by its state alone")
        << QByteArray("TTwoJumper") << Writes{} << "open";
    QTest::newRow("an open two-pin jumper says its caption, then open")
        << QByteArray("TTwoJumper") << Writes{{"Caption", "Bias jumper"}} << "Bias jumper, open";
    QTest::newRow("a two-pin jumper closed from code says closed")
        << QByteArray("TTwoJumper") << Writes{{"Caption", "Bias jumper"}, {"Closed", true}} << "Bias jumper, closed";
    QTest::newRow("a caption given after the state still leads the name")
        << QByteArray("TTwoJumper") << Writes{{"Closed", true}, {"Caption", "Echo jumper"}} << "Echo jumper, closed";

    QTest::newRow("a new three-pin jumper says open")
        << QByteArray("TThreeJumper") << Writes{{"Caption", "Protocol jumper 1"}} << "Protocol jumper 1, open";
    QTest::newRow("with the default words the shunt on the right pair says right")
        << QByteArray("TThreeJumper") << Writes{{"Caption", "Protocol jumper 1"}, {"JumperState", right}}
        << "Protocol jumper 1, right";
    // Adding to irqJumper builds a new list with the extra writes at the end, so they act on a
    // jumper that already has its caption and words.
    QTest::newRow("an IRQ jumper with its shunt on the left pair says the left word")
        << QByteArray("TThreeJumper") << irqJumper + Writes{{"JumperState", left}} << "IRQ 5, port B";
    QTest::newRow("an IRQ jumper with its shunt on the right pair says the right word")
        << QByteArray("TThreeJumper") << irqJumper + Writes{{"JumperState", right}} << "IRQ 5, port A";
    // A new jumper stands open, and forbidding that position moves the shunt to the left pair. The
    // name changes to port B although JumperState was never written.
    QTest::newRow("forbidding the open position renames the jumper whose shunt it moves")
        << QByteArray("TThreeJumper") << irqJumper + Writes{{"AllowOpen", false}} << "IRQ 5, port B";
    QTest::newRow("a new word for the current position is said at once")
        << QByteArray("TThreeJumper") << irqJumper + Writes{{"JumperState", left}, {"LeftText", "both ports"}}
        << "IRQ 5, both ports";
    QTest::newRow("an open IRQ jumper says its open word")
        << QByteArray("TThreeJumper") << irqJumper + Writes{{"OpenText", "not used"}} << "IRQ 5, not used";
    // An empty word drops the comma as well, leaving the bare caption.
    QTest::newRow("a position without words leaves the caption alone")
        << QByteArray("TThreeJumper") << irqJumper + Writes{{"OpenText", QString()}} << "IRQ 5";

    QTest::newRow("a new address switch says its address 0")
        << QByteArray("TBaseAddress") << Writes{{"Caption", "Base address switch"}} << "Base address switch, 0";
    // 2A5 is 10 1010 0101 in binary. The switch does not show the lowest bits, so the final 5 is
    // lost and 2A0 is spoken, in capitals although the text was written in small letters.
    QTest::newRow("an address switch says the address it shows, not the text written")
        << QByteArray("TBaseAddress") << Writes{{"Caption", "Base address switch"}, {"BaseAddressStr", "2a5"}}
        << "Base address switch, 2A0";
    // XYZ holds no hexadecimal digit, so there is no address to take from it and the 200 written
    // just before stays.
    QTest::newRow("an address text without digits leaves the name as it was")
        << QByteArray("TBaseAddress")
        << Writes{{"Caption", "Base address switch"}, {"BaseAddressStr", "200"}, {"BaseAddressStr", "XYZ"}}
        << "Base address switch, 200";
}

void TestAccessibility::nameSaysWhatTheControlIsAndHowItStands()
{
    QFETCH(QByteArray, className);
    QFETCH(Writes, writes);
    QFETCH(QString, name);
    QWidget *control = newControl(className, host.get());
    // setProperty returns false for a name the class does not declare, even though it then stores
    // a dynamic property. The check keeps a misspelt property from passing unnoticed.
    for (const auto &[property, value] : writes)
        QVERIFY2(control->setProperty(property, value), property);
    QCOMPARE(nameOf(control), name);
    // The widget's own property must carry the same text as the interface, so the name has to be
    // stored on the control and not just composed when asked for.
    QCOMPARE(control->accessibleName(), name);
}

void TestAccessibility::jumpersAreButtonsAndTheSwitchIsNot()
{
    const QString pressAction = QAccessibleActionInterface::pressAction();
    for (QWidget *jumper : std::initializer_list<QWidget *>{new TTwoJumper(host.get()), new TThreeJumper(host.get())}) {
        QCOMPARE(accessible(jumper)->role(), QAccessible::Button);
        QVERIFY(accessible(jumper)->actionInterface());
        QVERIFY(accessible(jumper)->actionInterface()->actionNames().contains(pressAction));
    }
    auto *address = new TBaseAddress(host.get());
    QCOMPARE(accessible(address)->role(), QAccessible::Graphic);
    const QAccessibleActionInterface *actions = accessible(address)->actionInterface();
    // The switch may have no action interface at all or one without a press; either way a screen
    // reader has nothing to press.
    QVERIFY(!actions || !actions->actionNames().contains(pressAction));
}

void TestAccessibility::pressIsTheUsersClick_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<QStringList>("namesSeenByOnClick");

    QTest::newRow("presses reverse a two-pin jumper, each before OnClick runs")
        << QByteArray("TTwoJumper") << Writes{{"Caption", "Bias jumper"}}
        << QStringList{"Bias jumper, closed", "Bias jumper, open"};
    // From open, the presses go to the left pair, the right pair and back to open, so three
    // presses cover the full round.
    QTest::newRow("presses move an IRQ jumper's shunt round, each before OnClick runs")
        << QByteArray("TThreeJumper") << irqJumper << QStringList{"IRQ 5, port B", "IRQ 5, port A", "IRQ 5, open"};
    // Without the open position the jumper already starts on the left pair, port B, so the first
    // press leads to port A.
    QTest::newRow("without the open position presses go between the two pairs")
        << QByteArray("TThreeJumper") << irqJumper + Writes{{"AllowOpen", false}}
        << QStringList{"IRQ 5, port A", "IRQ 5, port B"};
}

void TestAccessibility::pressIsTheUsersClick()
{
    QFETCH(QByteArray, className);
    QFETCH(Writes, writes);
    QFETCH(QStringList, namesSeenByOnClick);
    auto *jumper = static_cast<JumperControl *>(newControl(className, host.get()));
    for (const auto &[property, value] : writes)
        QVERIFY2(jumper->setProperty(property, value), property);
    QStringList seen;
    connect(jumper, &JumperControl::OnClick, this, [&](QObject *Sender) {
        QCOMPARE(Sender, jumper);
        seen << nameOf(jumper);
    });

    for (int i = 0; i < namesSeenByOnClick.size(); ++i)
        press(jumper);
    QCOMPARE(seen, namesSeenByOnClick);
}

// The radio group opens the jumper that was closed; its name follows, as a screen reader
// moving back to it must hear.
void TestAccessibility::pressOnARadioPanelRenamesTheJumperItOpens()
{
    auto *panel = new TRadioPanel(host.get());
    panel->setRadioEnabled(true);
    auto *first = new TTwoJumper(panel);
    first->setCaption("Termination A");
    first->setClosed(true);
    auto *second = new TTwoJumper(panel);
    second->setCaption("Termination B");

    // Only the second jumper is pressed, yet the first must change its name too: the panel opens
    // it from code, without a click of its own.
    press(second);
    QCOMPARE(nameOf(second), QStringLiteral("Termination B, closed"));
    QCOMPARE(nameOf(first), QStringLiteral("Termination A, open"));
}

void TestAccessibility::disabledJumperIgnoresAPress()
{
    auto *jumper = new TTwoJumper(host.get());
    jumper->setEnabled(false);
    QSignalSpy clicks(jumper, &JumperControl::OnClick);
    press(jumper);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(jumper->Closed(), false);
    QCOMPARE(nameOf(jumper), QStringLiteral("open"));
}

void TestAccessibility::highlightIsNamedByItsCaptionAndDescribedByItsState()
{
    BoardFixture fixture;
    const auto rings = biasRings(fixture);
    TBoardHighlight *bias1 = rings.first;
    TBoardHighlight *bias2 = rings.second;
    // A lambda rather than a stored list, so each call asks both rings afresh. Bias1 is always
    // first.
    const auto states = [&] { return QStringList{descriptionOf(bias1), descriptionOf(bias2)}; };

    QCOMPARE(nameOf(bias1), QStringLiteral("Bias"));
    QCOMPARE(nameOf(bias2), QStringLiteral("Bias"));
    QCOMPARE(states(), QStringList({"idle", "idle"}));

    // Bias1 builds the group's popup; pinning pins the member that owns a popup.
    bias1->MouseEnter(false);
    QCOMPARE(states(), QStringList({"lit", "lit"}));
    // The popup belongs to Bias1, so the click pins that ring while Bias2 stays merely lit.
    bias1->Click();
    QCOMPARE(states(), QStringList({"pinned", "lit"}));

    // A closed popup leaves its highlight marked pinned until it is shown again, but the
    // ring is dark again and that is what is said.
    bias1->Popup()->ClosePopup();
    QVERIFY(bias1->Pinned());
    QCOMPARE(states(), QStringList({"idle", "idle"}));
    // Entering the other ring lights both again, and Bias1 now says lit although it was pinned
    // before its popup closed.
    bias2->MouseEnter(false);
    QCOMPARE(states(), QStringList({"lit", "lit"}));

    // A new title renames the ring at once, and the shortcut mark is removed from the middle of a
    // word as well as from its start.
    bias1->setTitle("B&ias jumpers");
    QCOMPARE(nameOf(bias1), QStringLiteral("Bias jumpers"));
}

// A screen reader offers a ring as something to press, and pressing it is the user's click: the
// option's popup opens and stays.
void TestAccessibility::highlightIsAButtonWhosePressPinsItsPopup()
{
    BoardFixture fixture;
    const auto rings = biasRings(fixture);
    TBoardHighlight *bias1 = rings.first;
    TBoardHighlight *bias2 = rings.second;
    QSignalSpy clicks(bias2, &TBoardHighlight::OnClick);

    QCOMPARE(accessible(bias2)->role(), QAccessible::Button);
    // Nothing has entered a ring before this press, so the press itself must build the popup. It
    // belongs to Bias2 this time, which is why the two descriptions are the reverse of those in
    // the previous test.
    press(bias2);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(descriptionOf(bias2), QStringLiteral("pinned"));
    QCOMPARE(descriptionOf(bias1), QStringLiteral("lit"));
    QVERIFY(bias2->Popup() && bias2->Popup()->isVisible());

    // The count stays at 1 because a disabled ring must not pass the press on as a click.
    bias2->setEnabled(false);
    press(bias2);
    QCOMPARE(clicks.size(), 1);
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

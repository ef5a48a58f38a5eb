#include "BaseAddress.h"
#include "CardPageInvariants.h"
#include "ComboBox.h"
#include "KeyEdit.h"
#include "Label.h"
#include "RadioPanel.h"
#include "TMainForm.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"
#include "UserInput.h"
#include "MainFormWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

namespace {

using Orientation::jsLeft;
using Orientation::jsOpen;
using Orientation::jsRight;

using CardPageInvariants::column;
using CardPageInvariants::irqRow;
using UserInput::chooseFromList;

// The press and release are delivered before this returns, so callers compare the result on the
// next line without waiting.
void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// Steps the closed combo box with the arrow keys; every step is a choice of its own.
void stepWithKeys(QComboBox *combo, int steps)
{
    // The sign gives the direction and the size the number of keys: -1 sends one Up, 2 sends two
    // Downs and 0 sends nothing. The list stays closed, so each key changes the current item
    // directly.
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

// Replaces the combo box's typed text, key by key.
void typeInto(QComboBox *combo, const QString &text)
{
    // Select-all and Backspace empty the field first, then the text goes in one key at a time. The
    // page therefore sees each partial text: for "RS-232" it passes through "RS-23", which names
    // no item, before the last key completes a match.
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClicks(combo, text);
}

} // namespace

class TestCardPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void storedPanels_data();
    void storedPanels();
    void storedJumpersShowTheFirstChoices();
    void captionsAreNeverClipped();
    void protocolColumnCycles();
    void protocolFollowsTypedText();
    void irqGridIsBuiltOnce();
    void irqHandOver_data();
    void irqHandOver();
    void twoPinPanels_data();
    void twoPinPanels();
    void settingFromCodeRunsNoHandler();
    void editFieldMadeOnFirstShowHoldsTheChoice();
    void laterEntryKeepsTheChoices();
    void baseAddressTyping_data();
    void baseAddressTyping();
    void baseAddressTakesOnlyHexDigitsWhateverDeliversThem_data();
    void baseAddressTakesOnlyHexDigitsWhateverDeliversThem();
    void baseAddressRejectionColoursTheEdit();
    void pastedLowerCaseIsNoDifference();
    void enterOnAValidAddressStillSetsTheSwitch();
    void randomUserActionsKeepEveryPanelInStep();

private:
    const MainFormWidgets &page() const { return MainFormWidgets::of(*form); }
    TRadioPanel *panel(const QString &name) const { return form->findChild<TRadioPanel *>(name); }
    // Takes the panel into a window of its own, as its popup does, and gives it the focus.
    bool enter(TRadioPanel *panel);
    bool enterAll();
    void typeBase(const QString &keys);
    void checkInStep(const QString &where);

    // Owns the form and through it the windows that enter() creates, so resetting it clears away
    // everything a test has opened.
    std::unique_ptr<TMainForm> form;
};

void TestCardPage::init()
{
    form = std::make_unique<TMainForm>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestCardPage::cleanup()
{
    form.reset();
}

// Gives false when the window does not become active or the focus does not land in the panel.
// Callers wrap it in QVERIFY, since a panel that was not entered has no jumper grid to test.
bool TestCardPage::enter(TRadioPanel *panel)
{
    // The form as parent keeps the panel findable by name and deletes the window with the form.
    // Qt::Tool makes it a top-level window all the same.
    auto *host = new QWidget(form.get(), Qt::Tool);
    // Like the page's popups, the window takes the page's font.
    host->setAttribute(Qt::WA_WindowPropagation);
    host->setObjectName(panel->objectName() + QStringLiteral("Host"));
    // A second control outside the panel, as the popup's buttons are.
    auto *outside = new QPushButton(QStringLiteral("Done"), host);
    outside->setObjectName(QStringLiteral("Outside"));
    // The button sits directly below the panel, and the window is made 24 pixels taller to hold
    // it. A panel 118 high gives a window 142 high with the button at y = 118.
    outside->setGeometry(0, panel->height(), 60, 24);
    host->resize(panel->width(), panel->height() + 24);
    // Changing the parent hides a widget, so show() has to come after it. The panel also keeps its
    // old position, and (0, 263) would lie below a window only 142 high, hence the move to the
    // corner.
    panel->setParent(host);
    panel->move(0, 0);
    panel->show();
    host->show();
    host->activateWindow();
    // Focus counts only in the active window. Setting it before the window is active would leave
    // QApplication::focusWidget() pointing elsewhere.
    if (!QTest::qWaitForWindowActive(host))
        return false;
    panel->setFocus(Qt::OtherFocusReason);
    // A panel may keep the focus itself or hand it to one of its controls, and both count as
    // entered.
    return panel->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == panel;
}

bool TestCardPage::enterAll()
{
    // Stops at the first panel that cannot be entered. When all succeed, the base address panel's
    // window is the active one, as it came last.
    for (const char *name : {"ComProtPanel", "RTSPanel", "EchoPanel", "BiasPanel", "TermPanel", "IRQPanel", "BasePanel"}) {
        if (!enter(panel(QString::fromLatin1(name))))
            return false;
    }
    return true;
}

void TestCardPage::typeBase(const QString &keys)
{
    QLineEdit *edit = page().BaseEdit;
    // Tab focus makes a line edit select its whole text when it did not have the focus before. The
    // first key of a new entry therefore replaces the old address or, if it is Backspace, clears
    // it in one stroke.
    edit->setFocus(Qt::TabFocusReason);
    // Return and Backspace have no printable character, so they are written as '\r' and '\b' in
    // the test strings and sent as key codes.
    for (const QChar key : keys) {
        if (key == u'\r')
            QTest::keyClick(edit, Qt::Key_Return);
        else if (key == u'\b')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(key));
    }
}

void TestCardPage::storedPanels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("lastLine");
    // Names the list whose items are checked. The IRQ panel has two lists and so two rows, and the
    // base address panel has none and leaves the name empty.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QStringList>("items");

    // The position in this list is the level used throughout the IRQ tests: "None" is 0, IRQ5 is
    // 4, IRQ10 is 7 and IRQ15 is 11.
    const QStringList irq{"None", "IRQ2", "IRQ3", "IRQ4", "IRQ5", "IRQ6", "IRQ7", "IRQ10", "IRQ11", "IRQ12", "IRQ14",
                          "IRQ15"};
    QTest::newRow("the protocol panel comes first")
        << "ComProtPanel" << QRect(0, 263, 246, 118) << 3
        << "These jumpers must be installed in order for the card to work properly." << "COMBox"
        << QStringList{"RS-422/485", "RS-232", "Install jumpers"};
    QTest::newRow("then the RTS panel") << "RTSPanel" << QRect(212, 475, 234, 91) << 4
                                        << "Set this jumper to select whether the RTS line is controlled through "
                                           "hardware or not. If the Auto jumper is not installed the RTS (Ready to "
                                           "Send) line is controlled through software. RTS specifies whether the "
                                           "software is transmitting data or waiting to receive it. This line will "
                                           "be set and cleared automatically when this jumper is installed."
                                        << "AutoBox" << QStringList{"Auto ON", "Auto OFF"};
    QTest::newRow("then the bias panel")
        << "BiasPanel" << QRect(0, 401, 244, 100) << 2
        << "For RS-485 operation, there must be a bias on the RX+ and RX- lines. If this board is to provide the bias, "
           "install these jumpers."
        << "BiasBox" << QStringList{"+BIAS/-BIAS", "No BIAS"};
    QTest::newRow("then the termination panel, its lines ending in a blank")
        << "TermPanel" << QRect(4, 109, 221, 63) << 2
        << "In RS-485 operations, where there are multiple terminals, only the RS-485 ports at each end of the network "
           "should have terminating resistors. "
        << "TermBox" << QStringList{"Terminate on", "Terminate off"};
    QTest::newRow("then the echo panel") << "EchoPanel" << QRect(512, 451, 225, 92) << 1
                                         << "Set this jumper to enable local echoing of transmitted characters back "
                                            "to the receiver. It is used to confirm (locally) that a character was "
                                            "transmitted. This jumper must be installed for full-duplex RS-422 mode."
                                         << "EchoBox" << QStringList{"Echo on", "Echo off"};
    QTest::newRow("then the IRQ panel with port A's list")
        << "IRQPanel" << QRect(472, 35, 256, 118) << 1
        << "Set these jumpers to specify what IRQ the TRX-7D generates interrupts on. If either port is set to "
           "\"None\", no interrupts will be generated on that port."
        << "IRQBoxA" << irq;
    QTest::newRow("and port B's list") << "IRQPanel" << QRect(472, 35, 256, 118) << 1
                                       << "Set these jumpers to specify what IRQ the TRX-7D generates interrupts on. "
                                          "If either port is set to \"None\", no interrupts will be generated on "
                                          "that port."
                                       << "IRQBoxB" << irq;
    QTest::newRow("the base address panel comes last")
        << "BasePanel" << QRect(672, 256, 161, 116) << 1
        << "Enter the base address(in hex, from 100 to 3F0) on the left, then set the card's address switch to match "
           "the one on the right."
        << QString() << QStringList();
}

void TestCardPage::storedPanels()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(int, lineCount);
    QFETCH(QString, lastLine);
    QFETCH(QString, combo);
    QFETCH(QStringList, items);

    // The panels follow the board image in the layout's creation order.
    QStringList order;
    // Compares the exact class name, so the board image, labels and anything derived from the
    // panel class are passed over and only the order of the panels remains.
    for (QObject *child : page().ClientArea->children()) {
        if (qstrcmp(child->metaObject()->className(), "TRadioPanel") == 0)
            order << child->objectName();
    }
    QCOMPARE(order, QStringList({"ComProtPanel", "RTSPanel", "BiasPanel", "TermPanel", "EchoPanel", "IRQPanel",
                                 "BasePanel"}));
    // For widgets the child list is also the stacking order, so the first place puts the board
    // image beneath the panels.
    QCOMPARE(page().ClientArea->children().indexOf(page().BoardImage1), 0);

    TRadioPanel *stored = panel(name);
    QVERIFY(stored);
    QCOMPARE(stored->parentWidget(), page().ClientArea);
    // On the page a panel is only stored. It becomes visible once it is moved into a window of its
    // own.
    QVERIFY(!stored->isVisible());
    QCOMPARE(stored->geometry(), place);
    QCOMPARE(stored->BevelOuter(), TRadioPanel::bvNone);
    QCOMPARE(stored->MemoHeight(), 58);
    QCOMPARE(stored->Lines().size(), lineCount);
    QCOMPARE(stored->Lines().last(), lastLine);

    if (combo.isEmpty())
        return;
    auto *box = stored->findChild<TComboBox *>(combo);
    QVERIFY(box);
    QStringList stocked;
    for (int i = 0; i < box->count(); ++i)
        stocked << box->itemText(i);
    QCOMPARE(stocked, items);
    // No item is chosen in the stored page, not even the first. The first choice is made when the
    // panel is entered, as the protocol and IRQ tests show.
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), QString());
    QCOMPARE(box->maxVisibleItems(), 8);
    // The IRQ lists are pick-only so that they always name a level or "None".
    QCOMPARE(box->isEditable(), !combo.startsWith(QLatin1String("IRQ")));
}

void TestCardPage::storedJumpersShowTheFirstChoices()
{
    const MainFormWidgets &ui = page();
    const auto place = [](QWidget *w) { return w->geometry(); };
    QCOMPARE(place(ui.AutoJumper), QRect(178, 57, 34, 18));
    QCOMPARE(place(ui.RTSJumper), QRect(178, 39, 34, 18));
    QCOMPARE(place(ui.EchoJumper), QRect(178, 21, 34, 18));
    QCOMPARE(place(ui.BiasJumper), QRect(179, 27, 34, 18));
    QCOMPARE(place(ui.Bias2Jumper), QRect(179, 45, 34, 18));
    QCOMPARE(place(ui.Term2Jumper), QRect(144, 30, 34, 18));
    QCOMPARE(place(ui.Auto2Jumper), QRect(166, 53, 34, 18));
    QCOMPARE(place(ui.RTS2Jumper), QRect(166, 35, 34, 18));
    QCOMPARE(place(ui.Echo2Jumper), QRect(166, 17, 34, 18));

    QVERIFY(ui.AutoJumper->Closed());
    QVERIFY(!ui.RTSJumper->Closed());
    QVERIFY(ui.EchoJumper->Closed());
    QVERIFY(ui.BiasJumper->Closed());
    QVERIFY(ui.Bias2Jumper->Closed());
    QVERIFY(ui.Term2Jumper->Closed());
    QVERIFY(ui.Auto2Jumper->Closed());
    QVERIFY(!ui.RTS2Jumper->Closed());
    QVERIFY(ui.Echo2Jumper->Closed());

    QCOMPARE(place(ui.BaseBA), QRect(88, 8, 61, 102));
    QCOMPARE(ui.BaseBA->Orientation(), Orientation::otRight);
    QCOMPARE(ui.BaseBA->NumSwitches(), 7);
    QCOMPARE(ui.BaseBA->BaseAddressStr(), QStringLiteral("200"));
    QCOMPARE(ui.BaseEdit->text(), QStringLiteral("200"));
    QCOMPARE(ui.BaseEdit->maxLength(), std::numeric_limits<int>::max());
    QCOMPARE(ui.BaseFeedbackLabel->text(), QString());
    QCOMPARE(ui.BaseFeedbackLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(ui.IRQPanel->findChild<QLabel *>("Label15")->pos(), QPoint(112, 64));
    QCOMPARE(ui.IRQPanel->findChild<QLabel *>("Label25")->text(), QStringLiteral("10"));
    QCOMPARE(ui.ComProtPanel->findChild<QLabel *>("Label2")->text(), QStringLiteral("422"));
    QCOMPARE(ui.IRQPanel->findChild<QLabel *>("Label27")->geometry(), QRect(126, 8, 97, 13));
    QCOMPARE(ui.BaseFeedbackLabel->geometry(), QRect(8, 64, 73, 17));

    // Nothing is built before a panel is entered.
    QVERIFY(!form->ComProtJumpers()[0]);
    QVERIFY(!form->IRQJumpers()[1]);
}

// The layout's sizes fit its own narrow font; a wider substitute must not clip a caption.
void TestCardPage::captionsAreNeverClipped()
{
    // Entering the panels puts the labels into shown windows, where they take the font they are
    // really drawn in.
    QVERIFY(enterAll());
    const QList<TLabel *> labels = form->findChildren<TLabel *>();
    // The count keeps the loop from passing merely because few labels or none were found.
    QCOMPARE(labels.size(), 27);
    for (const TLabel *label : labels) {
        // A label of fixed size does not grow with its caption, so its width says nothing about
        // the rule tested here.
        if (!label->AutoSize())
            continue;
        const int caption = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->width() >= caption, qPrintable(label->objectName()));
        QVERIFY2(label->height() >= label->fontMetrics().height(), qPrintable(label->objectName()));
    }
}

void TestCardPage::protocolColumnCycles()
{
    QVERIFY(enter(page().ComProtPanel));
    // A reference to the form's own array, so later reads see the jumpers as they are after each
    // action.
    const JumperGrid::ProtocolJumpers &jumpers = form->ComProtJumpers();
    for (int index = 0; index < int(jumpers.size()); ++index) {
        QCOMPARE(jumpers[index]->parentWidget(), page().ComProtPanel);
        // The column starts at y = 20 and goes down in steps of one jumper height, which puts
        // index 3 at 20 + 18 * 3 = 74.
        QCOMPARE(jumpers[index]->geometry(), QRect(180, 20 + 18 * index, 43, 18));
        QCOMPARE(jumpers[index]->Orientation(), Orientation::otUp);
        QVERIFY(jumpers[index]->isVisible());
        QCOMPARE(jumpers[index]->property("Tag").toInt(), index);
    }
    // One character stands for each of the five jumpers. "RRRRR" belongs to RS-422/485, "LLLLL" to
    // RS-232 and "....." to Install jumpers, and a mixed string would mean the column had come
    // apart.
    QCOMPARE(column(jumpers), QStringLiteral("RRRRR"));
    QCOMPARE(page().COMBox->currentText(), QStringLiteral("RS-422/485"));

    QVERIFY(chooseFromList(page().COMBox, 2));
    QCOMPARE(column(jumpers), QStringLiteral("....."));

    // A click on any one jumper moves the whole column one step.
    click(jumpers[3]);
    // The cycle runs from open to left to right and back to open. Clicking jumpers 3, 0 and 4 in
    // turn shows that it does not matter which of them is hit.
    QCOMPARE(column(jumpers), QStringLiteral("LLLLL"));
    QCOMPARE(page().COMBox->currentText(), QStringLiteral("RS-232"));
    click(jumpers[0]);
    QCOMPARE(column(jumpers), QStringLiteral("RRRRR"));
    QCOMPARE(page().COMBox->currentText(), QStringLiteral("RS-422/485"));
    click(jumpers[4]);
    QCOMPARE(column(jumpers), QStringLiteral("....."));
    QCOMPARE(page().COMBox->currentText(), QStringLiteral("Install jumpers"));

    // One Up from Install jumpers, index 2, lands on RS-232, index 1, so the keys must move the
    // column just as the list does.
    stepWithKeys(page().COMBox, -1);
    QCOMPARE(column(jumpers), QStringLiteral("LLLLL"));
}

void TestCardPage::protocolFollowsTypedText()
{
    QVERIFY(enter(page().ComProtPanel));
    const JumperGrid::ProtocolJumpers &jumpers = form->ComProtJumpers();
    TComboBox *box = page().COMBox;

    typeInto(box, QStringLiteral("RS-23"));
    // Text that names no item clears the current index and opens the column, even though "RS-23"
    // is the start of an item.
    QCOMPARE(box->currentIndex(), -1);
    // An editable QComboBox completes text by default. Had it done so here, the field would
    // already read "RS-232" and the index would be 1.
    QCOMPARE(box->currentText(), QStringLiteral("RS-23"));
    QCOMPARE(column(jumpers), QStringLiteral("....."));

    QTest::keyClick(box, Qt::Key_2);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(column(jumpers), QStringLiteral("LLLLL"));

    // Names are matched exactly, and Enter adds no item.
    typeInto(box, QStringLiteral("rs-232"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->currentIndex(), -1);
    // On Enter a QComboBox by default appends unknown text as a new item, which would make this 4.
    QCOMPARE(box->count(), 3);
    QCOMPARE(column(jumpers), QStringLiteral("....."));
}

void TestCardPage::irqGridIsBuiltOnce()
{
    QVERIFY(enter(page().IRQPanel));
    const JumperGrid::IrqJumpers &jumpers = form->IRQJumpers();
    // The first slot stays empty so that a jumper's index, its Tag and its position in either list
    // are the same number.
    QVERIFY(!jumpers[0]);
    // Levels 1 to 6 run to the right from 123 and levels 7 to 11 run to the left from 87, both in
    // steps of 17. The 0 only fills the unused slot.
    const int lefts[] = {0, 123, 140, 157, 174, 191, 208, 87, 70, 53, 36, 19};
    for (int level = 1; level <= 11; ++level) {
        QCOMPARE(jumpers[level]->parentWidget(), page().IRQPanel);
        QCOMPARE(jumpers[level]->geometry(), QRect(lefts[level], 60, 18, 43));
        QCOMPARE(jumpers[level]->Orientation(), Orientation::otRight);
        QCOMPARE(jumpers[level]->property("Tag").toInt(), level);
    }
    // The string has eleven characters for levels 1 to 11, so level n is the nth character. A dot
    // is an open jumper, and A or B names the port that holds the level.
    QCOMPARE(irqRow(jumpers), QStringLiteral("..........."));
    QCOMPARE(page().IRQBoxA->currentText(), QStringLiteral("None"));
    QCOMPARE(page().IRQBoxB->currentText(), QStringLiteral("None"));

    // Tab leads from port A's list to port B's.
    page().IRQBoxA->setFocus(Qt::TabFocusReason);
    // The key is sent to whatever holds the focus, which may be a widget inside the list box and
    // not the box itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page().IRQBoxB);

    // After the first paint the row keeps its size.
    QTRY_VERIFY(!jumpers[11]->grab().isNull());
    QCOMPARE(jumpers[11]->size(), QSize(18, 43));
    // Counts the jumpers in the panel itself, so a second set laid over the first would show as
    // 22.
    QCOMPARE(page().IRQPanel->findChildren<TThreeJumper *>().size(), 11);
}

void TestCardPage::irqHandOver_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("level");
    // In the row string the starting state is "...A..B....", with A as the fourth character for
    // level 4 and B as the seventh for level 7. A level can show only one port, so when both want
    // it the later choice wins and the other port goes back to "None".
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("portA");
    QTest::addColumn<QString>("portB");

    // Every row starts with port A on IRQ5 (level 4) and port B on IRQ10 (level 7).
    QTest::newRow("port A choosing port B's level takes it, port B falls back to None")
        << "chooseA" << 7 << "......A...." << "IRQ10" << "None";
    QTest::newRow("port B choosing port A's level takes it, port A falls back to None")
        << "chooseB" << 4 << "...B......." << "None" << "IRQ5";
    QTest::newRow("clicking port B's jumper moves its level to port A")
        << "click" << 7 << "......A...." << "IRQ10" << "None";
    QTest::newRow("clicking port A's jumper opens it and leaves port B alone")
        << "click" << 4 << "......B...." << "None" << "IRQ10";
    // With the two click rows before it this completes the jumper's cycle: open goes to port B,
    // port B to port A, and port A to open. Level 11 is the last character of the row.
    QTest::newRow("clicking an open jumper gives it to port B and leaves port A alone")
        << "click" << 11 << "...A......B" << "IRQ5" << "IRQ15";
    QTest::newRow("None for port A opens its jumper only") << "chooseA" << 0 << "......B...." << "None" << "IRQ10";
    QTest::newRow("None for port B opens its jumper only") << "chooseB" << 0 << "...A......." << "IRQ5" << "None";
    QTest::newRow("a free level for port A moves its jumper there")
        << "chooseA" << 1 << "A.....B...." << "IRQ2" << "IRQ10";
    QTest::newRow("choosing port A's own level again changes nothing")
        << "chooseA" << 4 << "...A..B...." << "IRQ5" << "IRQ10";
}

void TestCardPage::irqHandOver()
{
    QFETCH(QString, action);
    QFETCH(int, level);
    QFETCH(QString, row);
    QFETCH(QString, portA);
    QFETCH(QString, portB);

    QVERIFY(enter(page().IRQPanel));
    const JumperGrid::IrqJumpers &jumpers = form->IRQJumpers();
    QVERIFY(chooseFromList(page().IRQBoxA, 4));
    QVERIFY(chooseFromList(page().IRQBoxB, 7));
    // Confirms the common starting state, so that a failure in the setup is not mistaken for a
    // failure of the action under test.
    QCOMPARE(irqRow(jumpers), QStringLiteral("...A..B...."));

    if (action == QLatin1String("click"))
        click(jumpers[level]);
    else
        QVERIFY(chooseFromList(action == QLatin1String("chooseA") ? page().IRQBoxA : page().IRQBoxB, level));

    // The row and both lists are compared, because a change made through one of them has to reach
    // the other two.
    QCOMPARE(irqRow(jumpers), row);
    QCOMPARE(page().IRQBoxA->currentText(), portA);
    QCOMPARE(page().IRQBoxB->currentText(), portB);
}

void TestCardPage::twoPinPanels_data()
{
    // The actions of a row run in order on a freshly entered page. An empty list checks the state
    // that entering alone produces.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expected");

    // Actions: "click <jumper>", "choose <combo> <index>", "type <combo> <text>".
    // Expected: "<jumper>=0|1" for Closed, "<combo>=<index>".
    QTest::newRow("the RTS panel starts with Auto ON")
        << QStringList{} << QStringList{"AutoJumper=1", "RTSJumper=0", "EchoJumper=1", "AutoBox=0"};
    QTest::newRow("Auto OFF opens AUTO and closes RTS")
        << QStringList{"choose AutoBox 1"} << QStringList{"AutoJumper=0", "RTSJumper=1", "AutoBox=1"};
    QTest::newRow("opening AUTO chooses Auto OFF")
        << QStringList{"click AutoJumper"} << QStringList{"AutoJumper=0", "RTSJumper=1", "AutoBox=1"};
    QTest::newRow("closing AUTO again chooses Auto ON")
        << QStringList{"click AutoJumper", "click AutoJumper"}
        << QStringList{"AutoJumper=1", "RTSJumper=0", "AutoBox=0"};
    QTest::newRow("closing RTS chooses Auto OFF")
        << QStringList{"click RTSJumper"} << QStringList{"AutoJumper=0", "RTSJumper=1", "AutoBox=1"};
    QTest::newRow("opening RTS chooses Auto ON")
        << QStringList{"choose AutoBox 1", "click RTSJumper"}
        << QStringList{"AutoJumper=1", "RTSJumper=0", "AutoBox=0"};
    // This jumper belongs to the echo setting and is only shown here, so a click on it must leave
    // no trace in the RTS panel.
    QTest::newRow("the ECHO jumper of the RTS panel undoes a click")
        << QStringList{"click EchoJumper"} << QStringList{"EchoJumper=1", "AutoJumper=1", "AutoBox=0"};
    // The index becomes -1, but the jumpers have to show something, so text that names no choice
    // is treated like the second one: AUTO open and RTS closed.
    QTest::newRow("typed text naming no choice reads as Auto OFF")
        << QStringList{"type AutoBox Auto"} << QStringList{"AutoBox=-1", "AutoJumper=0", "RTSJumper=1"};
    QTest::newRow("typing a choice's name chooses it")
        << QStringList{"choose AutoBox 1", "type AutoBox Auto ON"}
        << QStringList{"AutoBox=0", "AutoJumper=1", "RTSJumper=0"};
    QTest::newRow("Echo off opens the ECHO jumper")
        << QStringList{"choose EchoBox 1"} << QStringList{"Echo2Jumper=0", "EchoBox=1"};
    QTest::newRow("closing ECHO chooses Echo on")
        << QStringList{"choose EchoBox 1", "click Echo2Jumper"} << QStringList{"Echo2Jumper=1", "EchoBox=0"};
    // The echo panel shows these two jumpers only as a picture. Neither the choice made in the RTS
    // panel nor clicks on them may change them, and the clicks must not reach the RTS panel
    // either.
    QTest::newRow("the echo panel's AUTO and RTS show Auto ON whatever the RTS panel holds")
        << QStringList{"choose AutoBox 1", "click Auto2Jumper", "click RTS2Jumper"}
        << QStringList{"Auto2Jumper=1", "RTS2Jumper=0", "AutoBox=1", "AutoJumper=0"};
    QTest::newRow("No BIAS opens both bias jumpers")
        << QStringList{"choose BiasBox 1"} << QStringList{"BiasJumper=0", "Bias2Jumper=0", "BiasBox=1"};
    QTest::newRow("a click on the first bias jumper opens both")
        << QStringList{"click BiasJumper"} << QStringList{"BiasJumper=0", "Bias2Jumper=0", "BiasBox=1"};
    // The pair moves together whichever jumper is hit. The first click opens both, so the second
    // jumper is open when it is clicked and closing it closes its partner.
    QTest::newRow("a click on the second bias jumper closes both again")
        << QStringList{"click BiasJumper", "click Bias2Jumper"}
        << QStringList{"BiasJumper=1", "Bias2Jumper=1", "BiasBox=0"};
    QTest::newRow("Terminate off opens TERM")
        << QStringList{"choose TermBox 1"} << QStringList{"Term2Jumper=0", "TermBox=1"};
    QTest::newRow("opening TERM chooses Terminate off")
        << QStringList{"click Term2Jumper"} << QStringList{"Term2Jumper=0", "TermBox=1"};
    QTest::newRow("typed text naming no choice reads as Terminate off")
        << QStringList{"type TermBox Terminate"} << QStringList{"Term2Jumper=0", "TermBox=-1"};
}

void TestCardPage::twoPinPanels()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expected);

    // Every panel is entered because a row may check a control in a different panel from the one
    // it acts on.
    QVERIFY(enterAll());
    for (const QString &action : actions) {
        // Typed text may contain blanks itself, so everything after the second word is joined
        // again: "type AutoBox Auto ON" types "Auto ON" into AutoBox.
        const QStringList words = action.split(u' ');
        QWidget *target = form->findChild<QWidget *>(words.at(1));
        QVERIFY2(target, qPrintable(action));
        if (words.at(0) == QLatin1String("click"))
            click(target);
        else if (words.at(0) == QLatin1String("choose"))
            QVERIFY(chooseFromList(static_cast<QComboBox *>(target), words.at(2).toInt()));
        else
            typeInto(static_cast<QComboBox *>(target), words.mid(2).join(u' '));
    }
    for (const QString &state : expected) {
        const QString name = state.section(u'=', 0, 0);
        // Everything after the equals sign is read as a number, so "AutoBox=-1" gives -1, the
        // index of a list with no current item.
        const int value = state.section(u'=', 1).toInt();
        QObject *control = form->findChild<QObject *>(name);
        QVERIFY2(control, qPrintable(name));
        // The kind of control decides what the number means. For a list it is the current index,
        // and for anything else the control is taken as a two-pin jumper, with 1 for closed. A row
        // may therefore name only these two kinds.
        if (auto *box = qobject_cast<QComboBox *>(control))
            QVERIFY2(box->currentIndex() == value, qPrintable(state + " but is " + QString::number(box->currentIndex())));
        else
            QVERIFY2(static_cast<TTwoJumper *>(control)->Closed() == bool(value), qPrintable(state));
    }
}

void TestCardPage::settingFromCodeRunsNoHandler()
{
    QVERIFY(enterAll());
    // Each of these setters changes its own control only. The user's choices go through handlers
    // that update the partners, and if code ran them too, a handler setting its partner would
    // start that partner's handler in turn.
    page().AutoBox->setCurrentIndex(1);
    page().COMBox->setCurrentIndex(1);
    page().IRQBoxA->setCurrentIndex(3);
    page().AutoJumper->setClosed(false);
    page().BiasJumper->setClosed(false);
    form->IRQJumpers()[5]->setJumperState(jsLeft);

    // AutoBox now says Auto OFF, which for a user would have closed the RTS jumper. It is still
    // open, as it was on entry.
    QVERIFY(!page().RTSJumper->Closed());
    QCOMPARE(column(form->ComProtJumpers()), QStringLiteral("RRRRR"));
    QVERIFY(page().Bias2Jumper->Closed());
    QCOMPARE(page().BiasBox->currentIndex(), 0);
    // Only the jumper set by hand shows, as the fifth character. Port A's list was set to level 3,
    // and no jumper followed it.
    QCOMPARE(irqRow(form->IRQJumpers()), QStringLiteral("....B......"));
    QCOMPARE(page().IRQBoxB->currentIndex(), 0);
}

void TestCardPage::editFieldMadeOnFirstShowHoldsTheChoice()
{
    // A box makes its edit field when it is first shown: what code chose before must be in it.
    TComboBox box;
    box.addItems({QStringLiteral("RS-422/485"), QStringLiteral("RS-232"), QStringLiteral("Install jumpers")});
    box.setCurrentIndex(2);
    // The box counts as editable before its edit field exists, so code may ask this early without
    // bringing the field into being.
    QVERIFY(box.isEditable());
    // The spy is set before show() so that a change reported while the edit field is made would be
    // counted.
    QSignalSpy changes(&box, &TComboBox::OnChange);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.lineEdit());
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("Install jumpers"));
    // With the cursor at the start, a text wider than the field shows its beginning and not its
    // end.
    QCOMPARE(box.lineEdit()->cursorPosition(), 0);
    QCOMPARE(changes.count(), 0);

    typeInto(&box, QStringLiteral("RS-232"));
    QCOMPARE(box.currentIndex(), 1);
    // The typing has to be reported, which also shows that the zero counted above was not due to a
    // signal that is never sent.
    QVERIFY(changes.count() > 0);

    // Turned pick-only before its first show, a box never makes one; turned back while shown, at once.
    TComboBox pick;
    pick.setEditable(false);
    pick.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pick));
    QVERIFY(!pick.lineEdit());
    QVERIFY(!pick.isEditable());
    pick.setEditable(true);
    QVERIFY(pick.lineEdit());
}

void TestCardPage::laterEntryKeepsTheChoices()
{
    QVERIFY(enter(page().ComProtPanel));
    QVERIFY(enter(page().RTSPanel));
    // Both panels are moved away from their first choices, so a second entry that made those
    // choices again would be noticed.
    QVERIFY(chooseFromList(page().AutoBox, 1));
    // One click takes the column from right to open, which is Install jumpers, index 2.
    click(form->ComProtJumpers()[2]);

    for (TRadioPanel *again : {page().ComProtPanel, page().RTSPanel}) {
        auto *outside = again->window()->findChild<QPushButton *>("Outside");
        // Each panel has its own window, and focus can be moved only in the active one.
        again->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(again->window()));
        // Setting the focus on the button takes it out of the panel, and the Tab that follows
        // brings it back in. That is the second entry the test is about.
        outside->setFocus(Qt::TabFocusReason);
        QTest::keyClick(outside, Qt::Key_Tab);
        QVERIFY(again->isAncestorOf(QApplication::focusWidget()));
    }
    // Five and not ten: the second entry must find the jumpers already built.
    QCOMPARE(page().ComProtPanel->findChildren<TThreeJumper *>().size(), 5);
    QCOMPARE(column(form->ComProtJumpers()), QStringLiteral("....."));
    QCOMPARE(page().COMBox->currentIndex(), 2);
    QCOMPARE(page().AutoBox->currentIndex(), 1);
    QVERIFY(page().RTSJumper->Closed());
}

void TestCardPage::baseAddressTyping_data()
{
    // The columns are the keys typed, the text left in the field, the address the switch shows and
    // the feedback label. The label names the switch's address when it differs from the text and
    // is empty when the two agree.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("label");

    // Every row types into an emptied field; '\r' is Enter.
    QTest::newRow("an emptied field leaves the switch and names its address") << "" << "" << "200" << "200";
    // The seven switches stand for bits 3 to 9, so the switch shows the number masked with 3F8. 2
    // has no bit in that range and gives 0, while 201 loses its lowest bit and gives 200.
    QTest::newRow("2 shows 0 on the switch and says so") << "2" << "2" << "0" << "0";
    QTest::newRow("20 shows 20 and says nothing") << "20" << "20" << "20" << "";
    QTest::newRow("200 shows 200 and says nothing") << "200" << "200" << "200" << "";
    QTest::newRow("201 shows 200 and says so") << "201" << "201" << "200" << "200";
    // Enter rounds to the nearest multiple of 10 hex and keeps the result between 100 and 3F0. 10C
    // becomes 110, 104 becomes 100, 3FC would round to 400 and is held at 3F0, and 1 is raised to
    // 100.
    QTest::newRow("Enter turns 201 into 200") << "201\r" << "200" << "200" << "";
    QTest::newRow("400 shows 0: bit 10 has no switch") << "400" << "400" << "0" << "0";
    QTest::newRow("Enter turns 400 into 3F0") << "400\r" << "3F0" << "3F0" << "";
    QTest::newRow("1FF shows 1F8") << "1FF" << "1FF" << "1F8" << "1F8";
    QTest::newRow("Enter turns 1FF into 200") << "1FF\r" << "200" << "200" << "";
    QTest::newRow("Enter turns 3F4 into 3F0") << "3F4\r" << "3F0" << "3F0" << "";
    QTest::newRow("Enter turns 3FC into 3F0") << "3FC\r" << "3F0" << "3F0" << "";
    QTest::newRow("Enter turns 104 into 100") << "104\r" << "100" << "100" << "";
    QTest::newRow("Enter turns 10C into 110") << "10C\r" << "110" << "110" << "";
    QTest::newRow("Enter turns 1 into 100") << "1\r" << "100" << "100" << "";
    QTest::newRow("Enter on an empty field gives 100") << "\r" << "100" << "100" << "";
    QTest::newRow("small letters typed become capitals at once") << "2a8" << "2A8" << "2A8" << "";
    QTest::newRow("other characters are not inserted") << "2x g0-0" << "200" << "200" << "";
    QTest::newRow("Backspace removes the last digit") << "2088\b" << "208" << "208" << "";
    QTest::newRow("FFFFFFFF shows 3F8") << "FFFFFFFF" << "FFFFFFFF" << "3F8" << "3F8";
    // This row ends at the lower bound, whereas 400 ends at the upper one. A large number is
    // therefore not simply cut down to 3F0.
    QTest::newRow("Enter turns FFFFFFFF into 100") << "FFFFFFFF\r" << "100" << "100" << "";
    // The comparison is made on the text and not on the number, so 0200 is reported although the
    // switch shows the same address.
    QTest::newRow("leading zeros count as a difference") << "0200" << "0200" << "200" << "200";
}

void TestCardPage::baseAddressTyping()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, label);

    QVERIFY(enter(page().BasePanel));
    // The first Backspace removes the selected 200 as a whole and the others find nothing. The
    // switch therefore goes straight from 200 to an empty field, which leaves it at 200; digit by
    // digit it would have passed through 20 and 2.
    typeBase(QString(4, u'\b'));
    typeBase(keys);
    QCOMPARE(page().BaseEdit->text(), text);
    QCOMPARE(page().BaseBA->BaseAddressStr(), shown);
    QCOMPARE(page().BaseFeedbackLabel->text(), label);
    // None of these rows may leave the field in its rejection colour, and that includes the eight
    // digits of FFFFFFFF.
    QCOMPARE(page().BaseEdit->palette().color(QPalette::Base), QApplication::palette(page().BaseEdit).color(QPalette::Base));
}

void TestCardPage::baseAddressTakesOnlyHexDigitsWhateverDeliversThem_data()
{
    QTest::addColumn<bool>("commit");
    // Held as a plain int in the table and turned back into keyboard modifiers where the key is
    // sent.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("delivered");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Every row types "2" into an emptied field, then delivers its text in one key press or
    // as one input-method commit (dead keys, compose sequences, input methods).
    QTest::newRow("a key typing a character outside the BMP inserts nothing") << false << 0 << u8"😀" << "2" << "0";
    // The capital and the dropped characters are decided one by one: from "a😀x0" the a goes in as
    // A, the 0 as it is, and the two between them vanish.
    QTest::newRow("a key typing several characters keeps their hex digits")
        << false << 0 << u8"a😀x0" << "2A0" << "2A0";
    QTest::newRow("a control character after a digit in one key press is not inserted")
        << false << 0 << "e\n" << "2E" << "28";
    QTest::newRow("a letter typed with Alt is filtered like any other")
        << false << int(Qt::AltModifier) << "z" << "2" << "0";
    // Compare the row for Ctrl and Alt together: that pair is how AltGr arrives, and it types
    // text, whereas either modifier alone makes the key a command.
    QTest::newRow("a hex letter with Alt held is a command, not text")
        << false << int(Qt::AltModifier) << "c" << "2" << "0";
    QTest::newRow("a hex letter with Ctrl held is a command, not text")
        << false << int(Qt::ControlModifier) << "e" << "2" << "0";
    QTest::newRow("a digit with Meta held is a command, not text") << false << int(Qt::MetaModifier) << "8" << "2" << "0";
    QTest::newRow("a hex letter typed with AltGr goes in as a capital")
        << false << int(Qt::ControlModifier | Qt::AltModifier) << "c" << "2C" << "28";
    QTest::newRow("a dead-key accent committed by the input method inserts nothing") << true << 0 << u8"é" << "2" << "0";
    QTest::newRow("a committed character outside the BMP inserts nothing") << true << 0 << u8"😀" << "2" << "0";
    // Unicode gives this character a digit value of 2, so a general digit test could let it
    // through. Only 0 to 9 and A to F may pass.
    QTest::newRow("a compose sequence's superscript two is no digit") << true << 0 << u8"²" << "2" << "0";
    QTest::newRow("committed hex digits go in as typed ones do") << true << 0 << "0f" << "20F" << "208";
    QTest::newRow("a mixed commit keeps its hex digits in order") << true << 0 << u8"😀0é8" << "208" << "208";
}

void TestCardPage::baseAddressTakesOnlyHexDigitsWhateverDeliversThem()
{
    QFETCH(bool, commit);
    QFETCH(int, modifiers);
    QFETCH(QString, delivered);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    QVERIFY(enter(page().BasePanel));
    // Starting from a single 2 makes both outcomes visible: the field stays "2" when nothing goes
    // in, and otherwise the new digits stand after it.
    typeBase(QString(4, u'\b') + QStringLiteral("2"));
    TKeyEdit *edit = page().BaseEdit;
    if (commit) {
        // A commit reaches the field as an input-method event and not as a key press, so a filter
        // placed only on key presses would miss it.
        QInputMethodEvent event;
        event.setCommitString(delivered);
        QApplication::sendEvent(edit, &event);
    } else {
        // The key code is unknown on purpose, so the field can go only by the text and the
        // modifiers that come with it.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, delivered, Qt::KeyboardModifiers(modifiers));
    }
    // The filtered text is compared first, then the switch. 2E is 46, and masked with 3F8 it
    // becomes 28 hex, so the two need not look alike.
    QCOMPARE(edit->text(), text);
    QCOMPARE(page().BaseBA->BaseAddressStr(), shown);
}

void TestCardPage::baseAddressRejectionColoursTheEdit()
{
    QVERIFY(enter(page().BasePanel));
    TKeyEdit *edit = page().BaseEdit;
    const QColor window = QApplication::palette(edit).color(QPalette::Base);
    const QColor panelColour = page().BasePanel->Color();
    // If the two colours were equal, the background checks below could not tell a rejected number
    // from an accepted one.
    QVERIFY(window != panelColour);
    // Reads one painted pixel near the right edge, away from the text at the left, so the check
    // covers what is drawn and not just the palette.
    const auto background = [edit] { return edit->grab().toImage().pixelColor(edit->width() - 5, 5); };
    QCOMPARE(background(), window);

    // Eight hex digits fill 32 bits and the ninth goes beyond them. For 12345678 only the last
    // three digits matter to the mask: 678 and 3F8 share 278.
    typeBase(QString(3, u'\b') + QStringLiteral("123456789"));
    // Eight digits still reach the switch (12345678 keeps 278); the ninth is refused.
    QCOMPARE(page().BaseBA->BaseAddressStr(), QStringLiteral("278"));
    QCOMPARE(page().BaseFeedbackLabel->text(), QStringLiteral("278"));
    QCOMPARE(edit->text(), QStringLiteral("123456789"));
    QCOMPARE(background(), panelColour);

    typeBase(QStringLiteral("\r"));
    // Enter repairs the field: the oversized number becomes the highest address allowed, and the
    // switch, the label and the colour follow.
    QCOMPARE(edit->text(), QStringLiteral("3F0"));
    QCOMPARE(page().BaseBA->BaseAddressStr(), QStringLiteral("3F0"));
    QCOMPARE(page().BaseFeedbackLabel->text(), QString());
    QCOMPARE(background(), window);
}

void TestCardPage::pastedLowerCaseIsNoDifference()
{
    QVERIFY(enter(page().BasePanel));
    QApplication::clipboard()->setText(QStringLiteral("2a8"));
    TKeyEdit *edit = page().BaseEdit;
    edit->setFocus(Qt::TabFocusReason);
    // With the old address selected, the paste replaces it instead of being added to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // Pasted text keeps its small letters, unlike typed text. The empty label shows that the
    // comparison with the switch's 2A8 pays no heed to case.
    QCOMPARE(edit->text(), QStringLiteral("2a8"));
    QCOMPARE(page().BaseBA->BaseAddressStr(), QStringLiteral("2A8"));
    QCOMPARE(page().BaseFeedbackLabel->text(), QString());
}

void TestCardPage::enterOnAValidAddressStillSetsTheSwitch()
{
    QVERIFY(enter(page().BasePanel));
    // A switch out of step with the field, which only code can make.
    page().BaseBA->setBaseAddressStr(QStringLiteral("3F0"));
    // Counts changes of the field's text. Enter finds 200 already valid and leaves it, so no
    // change is reported, and the switch has to be set by the handling of Enter itself.
    QSignalSpy changes(page().BaseEdit, &QLineEdit::textChanged);
    typeBase(QStringLiteral("\r"));
    QCOMPARE(page().BaseEdit->text(), QStringLiteral("200"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(page().BaseBA->BaseAddressStr(), QStringLiteral("200"));
}

void TestCardPage::checkInStep(const QString &where)
{
    // Returns the first rule that does not hold, or an empty string when the panels agree.
    const QString broken = CardPageInvariants::firstBrokenRule(*form);
    QVERIFY2(broken.isEmpty(), qPrintable(where + QStringLiteral(": ") + broken));
}

void TestCardPage::randomUserActionsKeepEveryPanelInStep()
{
    // A fixed seed repeats the same actions on each run, so the step number in a failure message
    // leads back to the same point.
    constexpr quint32 Seed = 0x7D232485;
    constexpr int Actions = 3000;
    QRandomGenerator random(Seed);
    QVERIFY(enterAll());
    checkInStep(QStringLiteral("seed %1, after entering every panel").arg(Seed));

    QList<QWidget *> jumpers;
    // The jumpers built on entry are included, so the search has to come after enterAll().
    for (QWidget *jumper : form->findChildren<QWidget *>()) {
        const char *name = jumper->metaObject()->className();
        if (qstrcmp(name, "TTwoJumper") == 0 || qstrcmp(name, "TThreeJumper") == 0)
            jumpers << jumper;
    }
    // Nine two-pin jumpers, five in the protocol column and eleven IRQ levels make 25. A lower
    // count would mean that part of the page is never clicked.
    QCOMPARE(jumpers.size(), 9 + 5 + 11);
    const QList<QComboBox *> combos = form->findChildren<QComboBox *>();
    QCOMPARE(combos.size(), 7);
    // Mostly letters from the item names, with a few that occur in none, so that short random
    // texts sometimes come close to a choice.
    const QString typeable = QStringLiteral("RS-422/485 Auto ONFIBtrmina+xz");
    // Return and Backspace appear several times to make them more frequent, because rounding and
    // deleting are where the field, the switch and the label could part.
    const QString baseKeys = QStringLiteral("0123456789abcdefABCDEFxg \r\r\b\b\b");

    for (int step = 1; step <= Actions; ++step) {
        QString action;
        // Out of ten, 0 to 3 click a jumper, 4 and 5 choose from a list, and 6 to 9 stand for one
        // kind each: arrow key, typing into a list, typing an address and pasting one.
        const int kind = random.bounded(10);
        if (kind < 4) {
            QWidget *jumper = jumpers.at(random.bounded(int(jumpers.size())));
            // The Tag is appended because jumpers built in a grid are told apart by their number.
            action = "click " + jumper->objectName() + jumper->property("Tag").toString();
            click(jumper);
        } else if (kind < 6) {
            QComboBox *box = combos.at(random.bounded(int(combos.size())));
            const int index = random.bounded(box->count());
            action = QStringLiteral("choose %1 %2 from the list").arg(box->objectName()).arg(index);
            QVERIFY2(chooseFromList(box, index), qPrintable(action));
        } else if (kind < 7) {
            QComboBox *box = combos.at(random.bounded(int(combos.size())));
            const int steps = random.bounded(2) ? 1 : -1;
            action = QStringLiteral("step %1 by %2").arg(box->objectName()).arg(steps);
            box->setFocus(Qt::TabFocusReason);
            stepWithKeys(box, steps);
        } else if (kind < 8) {
            QComboBox *box = combos.at(random.bounded(int(combos.size())));
            QString text;
            // Draws up to three characters and possibly none. The old text is not cleared first,
            // so the page also meets edits to an existing choice.
            for (int i = random.bounded(4); i > 0; --i)
                text += typeable.at(random.bounded(int(typeable.size())));
            action = QStringLiteral("type '%1' into %2").arg(text, box->objectName());
            box->setFocus(Qt::TabFocusReason);
            // Runs for about one action in three, and the comparison also draws a number. Adding
            // or removing a draw anywhere in this loop changes all the actions after it for the
            // same seed.
            if (random.bounded(3) == 0)
                QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, text);
        } else if (kind < 9) {
            QString keys;
            // The upper bound is exclusive, so this sends one to four keys.
            for (int i = random.bounded(1, 5); i > 0; --i)
                keys += baseKeys.at(random.bounded(int(baseKeys.size())));
            action = QStringLiteral("type '%1' into BaseEdit").arg(keys);
            typeBase(keys);
        } else {
            QString pasted;
            // Up to eleven characters, which passes the eight digits the switch accepts. The
            // source string has 21 characters, so the index runs from 0 to 20 and does not reach
            // its terminator.
            for (int i = random.bounded(12); i > 0; --i)
                pasted += QChar(u"0123456789abcdefXY 3F"[random.bounded(21)]);
            action = QStringLiteral("paste '%1' over BaseEdit").arg(pasted);
            QApplication::clipboard()->setText(pasted);
            page().BaseEdit->setFocus(Qt::TabFocusReason);
            // Select-all comes before the paste so that the pasted text stands alone in the field,
            // whatever earlier steps left there.
            QTest::keyClick(page().BaseEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(page().BaseEdit, Qt::Key_V, Qt::ControlModifier);
        }
        checkInStep(QStringLiteral("seed %1, action %2 (%3)").arg(Seed).arg(step).arg(action));
        // A failed check inside checkInStep() returns only from that helper. Without this the loop
        // would go on and report later steps that merely carry the first fault along.
        if (QTest::currentTestFailed())
            return;
    }
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// moc code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(TestCardPage)
#include "tst_cardpage.moc"

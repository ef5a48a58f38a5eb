#include "Announcer.h"
#include "BaseAddress.h"
#include "BoardImage.h"
#include "ComboBox.h"
#include "ErrorReport.h"
#include "HelpForm.h"
#include "KeyEdit.h"
#include "MainFormWidgets.h"
#include "RadioPanel.h"
#include "SheetDialogs.h"
#include "StandardPcMap.h"
#include "TMainForm.h"
#include "ThisComputer.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <memory>

namespace {

QAccessibleInterface *faceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString textOf(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *face = faceOf(object);
    return face ? face->text(text) : QString();
}

// The line a screen reader reads in `object`'s accessible text, asked at every character (a
// reader asks at the caret, or at the last character when the caret is at the end); the
// answers joined with "|" where they differ.
QString lineOf(QObject *object)
{
    QAccessibleTextInterface *text = faceOf(object)->textInterface();
    if (!text)
        return QStringLiteral("(no text)");
    QStringList lines;
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        int start = -1;
        int end = -1;
        const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        if (!lines.contains(line))
            lines << line;
    }
    return lines.join(QLatin1Char('|'));
}

// The selected part of `object`'s accessible text: a text insertion that equals it is what a
// screen reader speaks for a focused control.
QString selectedOf(QObject *object)
{
    QAccessibleTextInterface *text = faceOf(object)->textInterface();
    if (!text || text->selectionCount() != 1)
        return {};
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    return text->text(start, end);
}

// Each news said by `control`'s announcer from now on.
std::unique_ptr<QSignalSpy> newsOf(QObject *control)
{
    Announcer *announcer = Announcer::Of(control);
    return announcer ? std::make_unique<QSignalSpy>(announcer, &Announcer::Said) : nullptr;
}

QStringList said(const QSignalSpy &spy)
{
    QStringList news;
    for (const QList<QVariant> &one : spy)
        news << one.at(0).toString();
    return news;
}

// What the base address field has spoken for a valid address: the switch positions, then the
// notes on what a PC usually has in the card's block.
QString spokenFor(const QString &positions, int base)
{
    const QStringList notes = StandardPcMap::addressNotes(base);
    return notes.isEmpty() ? positions : positions + QStringLiteral(". ") + notes.join(u' ');
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the keyboard");
    QTest::keyClick(focus, key, modifiers);
}

} // namespace

// The card page from the keyboard alone and as a screen reader hears it: every option opens
// with the keyboard on its first control and introduces itself, every value a key changes is
// told with what the drawing now asks for, jumpers take Tab and Space, and no key with Ctrl or
// Alt types. No pointer event is sent.
class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void everyOptionOpensOnItsFirstControlAndIntroducesItself();
    void settingsMenuByKeysOpensTheOptionReadyForTyping();
    void typedAddressIsToldWithItsSwitchPositions_data();
    void typedAddressIsToldWithItsSwitchPositions();
    void irqArrowsAreHeardWithTheJumpers();
    void addressNotesFollowThePositions_data();
    void addressNotesFollowThePositions();
    void irqChoiceIsSpokenWithItsNotes();
    void thisComputerIsReadWhenTheOptionOpens();
    void typedTextIsHeardWithTheJumpersItMoves();
    void jumpersTakeTabAndSpaceAsTheirClick();
    void escapeClosesAndTheBoardTakesTheKeyboard();
    void previewPrintsByKeys();

private:
    const MainFormWidgets &page() const { return MainFormWidgets::of(*form); }
    THelpForm *help() const { return form->findChild<THelpForm *>(); }
    // Opens an option from the Settings menu by its mnemonic, keys only.
    bool openFromSettings(Qt::Key mnemonic);
    // Presses Tab until `target` has the keyboard.
    bool tabTo(QWidget *target);

    std::unique_ptr<TMainForm> form;
    QStringList reports;
};

void TestKeyboard::initTestCase()
{
    QAccessible::setActive(true);
}

void TestKeyboard::init()
{
    reports.clear();
    ErrorReport::setHandler([this](const QString &message) { reports << message; });
    form = std::make_unique<TMainForm>();
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The help window opens by itself shortly after start-up, with the keyboard on Start.
    QTRY_VERIFY(help() && help()->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(help()->StartButton()));
}

void TestKeyboard::cleanup()
{
    form.reset();
    SheetDialogs::setPreviewRunner({});
    ErrorReport::setHandler({});
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join(u'\n')));
}

bool TestKeyboard::openFromSettings(Qt::Key mnemonic)
{
    form->activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }))
        return false;
    QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
    auto *settings = form->findChild<QMenu *>(QStringLiteral("Settings1"));
    if (!QTest::qWaitFor([settings] { return settings->isVisible(); }))
        return false;
    QTest::keyClick(settings, mnemonic);
    return QTest::qWaitFor([settings] { return !settings->isVisible(); });
}

bool TestKeyboard::tabTo(QWidget *target)
{
    for (int presses = 0; presses < 30 && QApplication::focusWidget() != target; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

void TestKeyboard::everyOptionOpensOnItsFirstControlAndIntroducesItself()
{
    // The help window is a dialog that reads its instructions to whoever lands on Start.
    QAccessibleInterface *helpFace = faceOf(help());
    QCOMPARE(helpFace->role(), QAccessible::Dialog);
    QCOMPARE(helpFace->text(QAccessible::Name), QStringLiteral("Instructions for Settings utility"));
    const QString instructions = help()->HelpRich()->toPlainText().simplified();
    QVERIFY(instructions.contains(QStringLiteral("This program will help you configure the option jumpers")));
    QCOMPARE(textOf(help()->StartButton(), QAccessible::Description), instructions);
    QVERIFY(help()->HelpRich()->textInteractionFlags() & Qt::TextSelectableByKeyboard);

    struct Option {
        QString title;
        QWidget *first;
        QString value;
    };
    const QList<Option> walk{{"Communication Protocol", page().COMBox, "RS-422/485"},
                             {"Auto RTS", page().AutoBox, "Auto ON"},
                             {"Echo", page().EchoBox, "Echo on"},
                             {"Bias", page().BiasBox, "+BIAS/-BIAS"},
                             {"Port Termination", page().TermBox, "Terminate on"},
                             {"IRQ Level", page().IRQBoxA, "None"},
                             {"Base Address", page().BaseEdit, "200"}};

    press(Qt::Key_Escape);
    for (const Option &option : walk) {
        QTRY_COMPARE(QApplication::focusWidget(), option.first);
        QWidget *popup = option.first->window();
        QVERIFY(popup->isVisible());
        QAccessibleInterface *popupFace = faceOf(popup);
        QCOMPARE(popupFace->role(), QAccessible::Dialog);
        QCOMPARE(popupFace->text(QAccessible::Name), option.title);
        auto *panel = qobject_cast<TRadioPanel *>(option.first->parentWidget());
        QVERIFY(panel);
        QVERIFY(!panel->Lines().isEmpty());
        QVERIFY(popupFace->text(QAccessible::Description).startsWith(panel->Lines().first().simplified()));
        // The control says what it sets, not what it holds, and holds the option's first value.
        QCOMPARE(textOf(option.first, QAccessible::Name), option.first->accessibleName());
        QVERIFY(!option.first->accessibleName().isEmpty());
        QCOMPARE(textOf(option.first, QAccessible::Value), option.value);

        auto *next = popup->findChild<QPushButton *>(QStringLiteral("NextButton"));
        QVERIFY(tabTo(next));
        press(Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
    }
    // The seventh Next comes round to the first option.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().COMBox));
}

void TestKeyboard::settingsMenuByKeysOpensTheOptionReadyForTyping()
{
    help()->hide();
    QVERIFY(openFromSettings(Qt::Key_A));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().BaseEdit));

    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
    QCOMPARE(page().BaseEdit->text(), QStringLiteral("300"));
    QCOMPARE(page().BaseBA->BaseAddressStr(), QStringLiteral("300"));
    // The switch's positions in words: on the field the user types into, there followed by the
    // notes on the address, and on the switch.
    const QString positions = QStringLiteral("A3 on, A4 on, A5 on, A6 on, A7 on, A8 off, A9 off");
    QCOMPARE(textOf(page().BaseEdit, QAccessible::Description), spokenFor(positions, 0x300));
    QCOMPARE(textOf(page().BaseBA, QAccessible::Description), positions);
    QVERIFY(page().BaseBA->toolTip().startsWith(positions));
    // The field is read as it stands, last digit included, and stays editable text.
    QCOMPARE(lineOf(page().BaseEdit), QStringLiteral("300"));
    QVERIFY(faceOf(page().BaseEdit)->editableTextInterface());
    QVERIFY(faceOf(page().BaseEdit)->state().editable);

    // With Alt or Ctrl held a hex letter is a command: it never reaches the field.
    press(Qt::Key_C, Qt::AltModifier);
    press(Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(page().BaseEdit->text(), QStringLiteral("300"));
    QCOMPARE(page().BaseBA->BaseAddressStr(), QStringLiteral("300"));
}

void TestKeyboard::typedAddressIsToldWithItsSwitchPositions_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("news");

    // Keys typed over the selected "200"; "\r" is Enter, "\b" Backspace.
    const QString at300 = QStringLiteral("A3 on, A4 on, A5 on, A6 on, A7 on, A8 off, A9 off");
    const QString at200 = QStringLiteral("A3 on, A4 on, A5 on, A6 on, A7 on, A8 on, A9 off");
    const QString at2F8 = QStringLiteral("A3 off, A4 off, A5 off, A6 off, A7 off, A8 on, A9 off");
    const QString spoken300 = spokenFor(at300, 0x300);
    QTest::newRow("a valid address is told once, after its last digit") << "300" << QStringList{spoken300};
    QTest::newRow("the address held before is told again once retyped")
        << "200" << QStringList{spokenFor(at200, 0x200)};
    QTest::newRow("an address the switch cannot show is told once Enter mends it")
        << "2FA\r" << QStringList{spokenFor(at2F8, 0x2F8)};
    QTest::newRow("Enter tells the address again") << "300\r" << QStringList{spoken300, spoken300};
    QTest::newRow("a digit past the address takes it out of range, untold") << "3000" << QStringList{spoken300};
    QTest::newRow("back to a valid address after a wrong digit") << "3001\b" << QStringList{spoken300, spoken300};
    QTest::newRow("a free address is spoken with its positions alone")
        << "280" << QStringList{QStringLiteral("A3 on, A4 on, A5 on, A6 on, A7 off, A8 on, A9 off")};
    QTest::newRow("an address below the card's range is not told") << "F8" << QStringList{};
}

void TestKeyboard::typedAddressIsToldWithItsSwitchPositions()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, news);

    help()->hide();
    QVERIFY(openFromSettings(Qt::Key_A));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().BaseEdit));
    press(Qt::Key_A, Qt::ControlModifier);
    const auto heard = newsOf(page().BaseEdit);
    QVERIFY(heard);
    for (const QChar key : keys) {
        if (key == u'\r')
            press(Qt::Key_Return);
        else if (key == u'\b')
            press(Qt::Key_Backspace);
        else
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }
    QCOMPARE(said(*heard), news);
    if (news.isEmpty())
        return;
    // The news is read whole and all selected, from an object whose parent is the field; the field
    // does not count it among its children, so a reader's focus stays on the field.
    Announcer *announcer = Announcer::Of(page().BaseEdit);
    QVERIFY(announcer);
    QCOMPARE(lineOf(announcer), news.last());
    QCOMPARE(selectedOf(announcer), news.last());
    QCOMPARE(faceOf(announcer)->parent(), faceOf(page().BaseEdit));
    QCOMPARE(faceOf(page().BaseEdit)->indexOfChild(faceOf(announcer)), -1);
}

void TestKeyboard::irqArrowsAreHeardWithTheJumpers()
{
    help()->hide();
    QVERIFY(openFromSettings(Qt::Key_I));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().IRQBoxA));
    QCOMPARE(textOf(page().IRQBoxA, QAccessible::Name), QStringLiteral("COM-A IRQ level"));
    QCOMPARE(faceOf(page().IRQBoxA)->role(), QAccessible::ComboBox);

    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    QCOMPARE(page().IRQBoxA->currentText(), QStringLiteral("IRQ2"));
    // The name stays the setting's; the value, the read-only text and the description follow.
    QCOMPARE(textOf(page().IRQBoxA, QAccessible::Name), QStringLiteral("COM-A IRQ level"));
    QCOMPARE(textOf(page().IRQBoxA, QAccessible::Value), QStringLiteral("IRQ2"));
    QAccessibleTextInterface *text = faceOf(page().IRQBoxA)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("IRQ2"));
    QCOMPARE(lineOf(page().IRQBoxA), QStringLiteral("IRQ2"));
    QCOMPARE(selectedOf(page().IRQBoxA), QStringLiteral("IRQ2"));
    QVERIFY(textOf(page().IRQBoxA, QAccessible::Description).contains(QStringLiteral("IRQ 2, port A")));

    // Port B's list is next in the Tab order, then the drawn jumpers.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().IRQBoxB));
    QCOMPARE(textOf(page().IRQBoxB, QAccessible::Name), QStringLiteral("COM-B IRQ level"));
    QCOMPARE(textOf(page().IRQBoxB, QAccessible::Value), QStringLiteral("None"));
    press(Qt::Key_Tab);
    QVERIFY(qobject_cast<TThreeJumper *>(QApplication::focusWidget()));
}

void TestKeyboard::addressNotesFollowThePositions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("base");

    QTest::newRow("COM2's address") << QStringLiteral("2F8") << 0x2F8;
    QTest::newRow("video's and the monochrome printer port's") << QStringLiteral("3B8") << 0x3B8;
    QTest::newRow("a free address") << QStringLiteral("280") << 0x280;
}

// The notes on what a PC usually has in the card's block: the field's tooltip, and under the
// positions in the switch's tooltip, which keeps its positions first.
void TestKeyboard::addressNotesFollowThePositions()
{
    QFETCH(QString, typed);
    QFETCH(int, base);

    help()->hide();
    QVERIFY(openFromSettings(Qt::Key_A));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().BaseEdit));
    // The shipped 200 is the game port's.
    QVERIFY(page().BaseEdit->toolTip().startsWith(QStringLiteral("200–207: ")));
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), typed);

    const QStringList notes = StandardPcMap::addressNotes(base);
    const QString positions = page().BaseBA->PositionsText();
    QCOMPARE(page().BaseEdit->toolTip(), notes.join(u'\n'));
    QCOMPARE(page().BaseBA->toolTip(),
             notes.isEmpty() ? positions : positions + QStringLiteral("\n\n") + notes.join(u'\n'));
    QCOMPARE(textOf(page().BaseEdit, QAccessible::Description), spokenFor(positions, base));
}

// A choice from an IRQ list is spoken with its notes right after the list's new value, by the list
// the keyboard is on; the list's tooltip and its items' say the same.
void TestKeyboard::irqChoiceIsSpokenWithItsNotes()
{
    help()->hide();
    QVERIFY(openFromSettings(Qt::Key_I));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().IRQBoxA));
    const auto heard = newsOf(page().IRQBoxA);
    QVERIFY(heard);

    for (int i = 0; i < page().IRQBoxA->count(); ++i) {
        const QStringList notes = StandardPcMap::irqNotes(StandardPcMap::irqLineOf(page().IRQBoxA->itemText(i)));
        QCOMPARE(page().IRQBoxA->itemData(i, Qt::ToolTipRole).toString(), notes.join(u'\n'));
        QCOMPARE(page().IRQBoxB->itemData(i, Qt::ToolTipRole).toString(), notes.join(u'\n'));
    }
    // Down to IRQ7, one level at a time: each level is spoken with its notes.
    for (int presses = 0; presses < 6; ++presses)
        press(Qt::Key_Down);
    QCOMPARE(page().IRQBoxA->currentText(), QStringLiteral("IRQ7"));
    QStringList levels;
    for (int line : {2, 3, 4, 5, 6, 7})
        levels << StandardPcMap::irqNotes(line).join(u' ');
    QCOMPARE(said(*heard), levels);
    QCOMPARE(page().IRQBoxA->toolTip(), StandardPcMap::irqNotes(7).join(u'\n'));
    QVERIFY(page().IRQBoxA->toolTip().contains(QStringLiteral("LPT1")));

    // Port B takes IRQ7 from port A by its jumper: A's list shows "None" and has no note left.
    heard->clear();
    QVERIFY(tabTo(page().IRQBoxB));
    for (int presses = 0; presses < 6; ++presses)
        press(Qt::Key_Down);
    QCOMPARE(page().IRQBoxA->currentText(), QStringLiteral("None"));
    QCOMPARE(page().IRQBoxA->toolTip(), QString());
    QVERIFY(heard->isEmpty());
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    QCOMPARE(page().IRQBoxB->currentText(), QStringLiteral("IRQ4"));
    QCOMPARE(Announcer::Of(page().IRQBoxB)->Text(), StandardPcMap::irqNotes(4).join(u' '));

    // While the list is dropped down, the item under the pointer shows its notes.
    page().IRQBoxA->showPopup();
    QAbstractItemView *list = page().IRQBoxA->view();
    QTRY_VERIFY(list->isVisible());
    const int irq14 = page().IRQBoxA->findText(QStringLiteral("IRQ14"));
    const QPoint onItem = list->visualRect(list->model()->index(irq14, 0)).center();
    QHelpEvent hover(QEvent::ToolTip, onItem, list->viewport()->mapToGlobal(onItem));
    QApplication::sendEvent(list->viewport(), &hover);
    QTRY_COMPARE(QToolTip::text(), StandardPcMap::irqNotes(14).join(u'\n'));
    QToolTip::hideText();
    page().IRQBoxA->hidePopup();
    QTRY_VERIFY(!list->isVisible());
}

// What this computer lists is read from the folder standing in for /proc each time the option
// opens, and named in its tooltips and in what is spoken, closed by what such a listing is.
void TestKeyboard::thisComputerIsReadWhenTheOptionOpens()
{
    const QByteArray kept = qgetenv(ThisComputer::RootVariable);
    const auto restore = qScopeGuard([&] {
        if (kept.isNull())
            qunsetenv(ThisComputer::RootVariable);
        else
            qputenv(ThisComputer::RootVariable, kept);
    });
    qputenv(ThisComputer::RootVariable, SETUP_PROC_SAMPLES);
    help()->hide();
    QVERIFY(openFromSettings(Qt::Key_A));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().BaseEdit));
    const auto heard = newsOf(page().BaseEdit);
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
#ifndef Q_OS_LINUX
    // Other systems have no such listing: the map's notes alone, whatever the variable names.
    QTRY_COMPARE(page().BaseEdit->toolTip(), StandardPcMap::addressNotes(0x300).join(u'\n'));
    return;
#endif

    // Read just after the option opened.
    const QString eth1 = QStringLiteral("On this computer 0300-031f is used by eth1.");
    QTRY_VERIFY2(page().BaseEdit->toolTip().contains(eth1 + u'\n' + ThisComputer::caveat()),
                 qPrintable(page().BaseEdit->toolTip()));
    QVERIFY(page().BaseBA->toolTip().contains(eth1));
    QVERIFY(textOf(page().BaseEdit, QAccessible::Description).contains(eth1));
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("280"));
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
    QVERIFY(said(*heard).constLast().endsWith(eth1 + u' ' + ThisComputer::caveat()));

    // Opened again where the folder is missing, the option has the map's notes alone.
    qputenv(ThisComputer::RootVariable, QByteArray(SETUP_PROC_SAMPLES) + "/missing");
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page().BasePanel->isVisible());
    QVERIFY(openFromSettings(Qt::Key_A));
    QTRY_COMPARE(page().BaseEdit->toolTip(), StandardPcMap::addressNotes(0x300).join(u'\n'));
}

void TestKeyboard::typedTextIsHeardWithTheJumpersItMoves()
{
    help()->hide();
    QVERIFY(openFromSettings(Qt::Key_C));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().COMBox));
    QCOMPARE(textOf(page().COMBox, QAccessible::Name), QStringLiteral("Communication Protocol"));
    // The edit field inside the list is the setting too, not the text it holds.
    QCOMPARE(textOf(page().COMBox->lineEdit(), QAccessible::Name), QStringLiteral("Communication Protocol"));
    const QString before = textOf(page().COMBox, QAccessible::Description);
    QVERIFY(before.contains(QStringLiteral("Protocol jumper 1, ")));
    QLineEdit *field = page().COMBox->lineEdit();
    const auto heard = newsOf(field);
    QVERIFY(heard);

    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Space);
    QCOMPARE(page().COMBox->currentIndex(), -1);
    // The typed text names no choice: the jumpers moved, and the user hears where.
    const QString after = textOf(page().COMBox, QAccessible::Description);
    QVERIFY(after != before);
    for (const TThreeJumper *jumper : form->ComProtJumpers())
        QVERIFY2(after.contains(jumper->accessibleName()), qPrintable(after));
    // ... told as news right after the key, and not again for more text that names no choice.
    QCOMPARE(said(*heard), QStringList{after});
    QCOMPARE(selectedOf(Announcer::Of(field)), after);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QCOMPARE(said(*heard), QStringList{after});
    // Text that names a choice moves the jumpers again, and that is told too.
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), page().COMBox->itemText(0));
    QCOMPARE(page().COMBox->currentIndex(), 0);
    const QString named = textOf(page().COMBox, QAccessible::Description);
    QVERIFY(named != after);
    QCOMPARE(said(*heard), (QStringList{after, named}));
}

void TestKeyboard::jumpersTakeTabAndSpaceAsTheirClick()
{
    help()->hide();
    QVERIFY(openFromSettings(Qt::Key_R));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().AutoBox));
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().AutoJumper));
    QVERIFY(page().AutoJumper->Closed());
    press(Qt::Key_Space);
    QVERIFY(!page().AutoJumper->Closed());
    QCOMPARE(page().AutoBox->currentText(), QStringLiteral("Auto OFF"));
    QCOMPARE(textOf(page().AutoJumper, QAccessible::Name), QStringLiteral("Auto jumper, open"));
    // Its text is its name, all of it selected, so the new state can be told as text.
    QCOMPARE(lineOf(page().AutoJumper), QStringLiteral("Auto jumper, open"));
    QCOMPARE(selectedOf(page().AutoJumper), QStringLiteral("Auto jumper, open"));

    // The two bias jumpers are told apart, and Space on one moves both, as a click does.
    press(Qt::Key_Escape);
    QVERIFY(openFromSettings(Qt::Key_B));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().BiasBox));
    QVERIFY(tabTo(page().Bias2Jumper));
    press(Qt::Key_Space);
    QCOMPARE(textOf(page().Bias2Jumper, QAccessible::Name), QStringLiteral("Lower bias jumper, open"));
    QCOMPARE(textOf(page().BiasJumper, QAccessible::Name), QStringLiteral("Upper bias jumper, open"));
    QCOMPARE(page().BiasBox->currentText(), QStringLiteral("No BIAS"));
}

void TestKeyboard::escapeClosesAndTheBoardTakesTheKeyboard()
{
    press(Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().COMBox));
    QWidget *popup = page().COMBox->window();
    press(Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().BoardImage1));
    QVERIFY(!textOf(page().BoardImage1, QAccessible::Description).isEmpty());
    // Enter on the board opens the first option again.
    press(Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().COMBox));
    // Done, reached by Tab and pressed with Enter, leaves the keyboard on the board too.
    QVERIFY(tabTo(popup->findChild<QPushButton *>(QStringLiteral("DoneButton"))));
    press(Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page().BoardImage1));
}

void TestKeyboard::previewPrintsByKeys()
{
    help()->hide();
    // Read while the preview runs: it is gone once its runner returns.
    QKeySequence printKey;
    QList<Qt::FocusPolicy> toolFocus;
    SheetDialogs::setPreviewRunner([&](QPrintPreviewDialog &preview) {
        const QToolBar *toolbar = preview.findChild<QToolBar *>();
        for (QAction *action : toolbar->actions()) {
            if (action->text() == QLatin1String("Print"))
                printKey = action->shortcut();
        }
        for (const QToolButton *tool : toolbar->findChildren<QToolButton *>())
            toolFocus << tool->focusPolicy();
    });
    form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printKey, QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(!toolFocus.isEmpty());
    for (Qt::FocusPolicy policy : toolFocus)
        QVERIFY(policy & Qt::TabFocus);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

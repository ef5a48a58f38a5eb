#include "BaseAddress.h"
#include "ComboBox.h"
#include "ErrorReport.h"
#include "HelpForm.h"
#include "KeyEdit.h"
#include "Label.h"
#include "RadioPanel.h"
#include "TMainForm.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"
#include "UserInput.h"
#include "MainFormWidgets.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using UserInput::chooseFromList;

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

} // namespace

// The whole page as a user meets it: the help window's Start button opens the first popup,
// Next walks through the seven, and every popup shows again what the user left in it.
class TestPageWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyPopupKeepsItsChoices();

private:
    const MainFormWidgets &page() const { return MainFormWidgets::of(*form); }
    // The panel whose popup is showing now, once exactly one is.
    TRadioPanel *shownPanel() const;
    bool next();
    bool tabIntoPanel(TRadioPanel *panel);
    QString snapshot() const;

    std::unique_ptr<TMainForm> form;
    QStringList reports;
};

void TestPageWalk::init()
{
    reports.clear();
    // Installed before the form is built, so reports made during construction are caught too.
    ErrorReport::setHandler([this](const QString &message) { reports << message; });
    form = std::make_unique<TMainForm>();
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestPageWalk::cleanup()
{
    // The form goes first, while the handler still stands, so a report made during destruction is
    // collected. The handler captures this object and is removed before the check, which can leave
    // the function early.
    form.reset();
    ErrorReport::setHandler({});
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join(u'\n')));
}

TRadioPanel *TestPageWalk::shownPanel() const
{
    TRadioPanel *shown = nullptr;
    for (TRadioPanel *panel : form->findChildren<TRadioPanel *>()) {
        if (!panel->isVisible())
            continue;
        // Two visible panels count as none, so a wait on this method carries on while an old popup
        // and a new one overlap.
        if (shown)
            return nullptr;
        shown = panel;
    }
    return shown;
}

bool TestPageWalk::tabIntoPanel(TRadioPanel *panel)
{
    auto *done = panel->window()->findChild<QPushButton *>(QStringLiteral("DoneButton"));
    if (!done)
        return false;
    // Focus starts on a known button, so the number of Tab presses needed does not depend on what
    // had focus before.
    done->setFocus(Qt::MouseFocusReason);
    for (int presses = 0; presses < 8; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // isAncestorOf is false for the panel itself, so focus must land on a control inside it.
        // Eight presses without that count as failure.
        if (panel->isAncestorOf(QApplication::focusWidget()))
            return true;
    }
    return false;
}

bool TestPageWalk::next()
{
    TRadioPanel *from = shownPanel();
    if (!from)
        return false;
    // The search starts at the panel's own window, since the button is looked up by a name that
    // other popups may use as well.
    auto *button = from->window()->findChild<QPushButton *>(QStringLiteral("NextButton"));
    if (!button)
        return false;
    click(button);
    // The click alone proves nothing: success means that exactly one panel shows and it is not the
    // one left behind.
    return QTest::qWaitFor([&] { return shownPanel() && shownPanel() != from; });
}

// Everything the user can set, as the page shows it.
QString TestPageWalk::snapshot() const
{
    QStringList parts;
    // Index and text are both recorded, as in COMBox=1:RS-232, so a right index with a wrong text
    // is still noticed.
    for (const QComboBox *box : form->findChildren<QComboBox *>())
        parts << box->objectName() + '=' + QString::number(box->currentIndex()) + ':' + box->currentText();
    for (const TTwoJumper *jumper : form->findChildren<TTwoJumper *>())
        parts << jumper->objectName() + '=' + QString::number(jumper->Closed());
    QString column;
    for (const TThreeJumper *jumper : form->ComProtJumpers())
        column += QString::number(jumper->JumperState());
    QString row;
    // Levels count from 1 to 11; entry 0 of IRQJumpers is not read.
    for (int level = 1; level <= 11; ++level)
        row += QString::number(form->IRQJumpers()[level]->JumperState());
    parts << "column=" + column << "row=" + row;
    parts << "BaseEdit=" + page().BaseEdit->text() << "BaseBA=" + page().BaseBA->BaseAddressStr()
          << "label=" + page().BaseFeedbackLabel->text();
    // Sorting keeps a changed order of child objects from making two equal states look different.
    parts.sort();
    return parts.join(u'\n');
}

void TestPageWalk::everyPopupKeepsItsChoices()
{
    // The help window opens by itself shortly after start-up.
    THelpForm *help = nullptr;
    // The lookup is part of the retried expression, so a window created late is still found, and
    // help is set once this passes.
    QTRY_VERIFY((help = form->findChild<THelpForm *>()) && help->isVisible());
    click(help->StartButton());
    QTRY_COMPARE(shownPanel(), page().ComProtPanel);
    QCOMPARE(page().COMBox->currentText(), QStringLiteral("RS-422/485"));

    QVERIFY(chooseFromList(page().COMBox, 1));
    QVERIFY(next());
    QCOMPARE(shownPanel(), page().RTSPanel);
    QCOMPARE(page().AutoBox->currentText(), QStringLiteral("Auto ON"));
    // Here the jumper is clicked instead of the box; the snapshot below expects AutoBox to have
    // followed to index 1.
    click(page().AutoJumper);
    QVERIFY(next());
    QCOMPARE(shownPanel(), page().EchoPanel);
    QVERIFY(chooseFromList(page().EchoBox, 1));
    QVERIFY(next());
    QCOMPARE(shownPanel(), page().BiasPanel);
    click(page().Bias2Jumper);
    QVERIFY(next());
    QCOMPARE(shownPanel(), page().TermPanel);
    page().TermBox->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page().TermBox, Qt::Key_Down);
    QVERIFY(next());
    QCOMPARE(shownPanel(), page().IRQPanel);
    QVERIFY(chooseFromList(page().IRQBoxA, 4));
    // Box A took IRQ5 from its list, while this click on jumper 9 is expected to show up in box B
    // as index 9, IRQ12.
    click(form->IRQJumpers()[9]);
    QVERIFY(next());
    QCOMPARE(shownPanel(), page().BasePanel);
    page().BaseEdit->setFocus(Qt::TabFocusReason);
    // Selecting the old text first makes the typed digits replace it instead of joining it.
    QTest::keyClick(page().BaseEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(page().BaseEdit, QStringLiteral("2a9"));
    // The label shows the address in capitals with the low bit cleared: 2A9 ends in binary 1001
    // and 2A8 in 1000.
    QCOMPARE(page().BaseFeedbackLabel->text(), QStringLiteral("2A8"));

    // Taken while the last popup is still open, this is the reference for both comparisons in the
    // loop below.
    const QString left = snapshot();
    QVERIFY(left.contains(QStringLiteral("COMBox=1:RS-232")));
    QVERIFY(left.contains(QStringLiteral("AutoBox=1:Auto OFF")));
    QVERIFY(left.contains(QStringLiteral("EchoBox=1:Echo off")));
    QVERIFY(left.contains(QStringLiteral("BiasBox=1:No BIAS")));
    QVERIFY(left.contains(QStringLiteral("TermBox=1:Terminate off")));
    QVERIFY(left.contains(QStringLiteral("IRQBoxA=4:IRQ5")));
    QVERIFY(left.contains(QStringLiteral("IRQBoxB=9:IRQ12")));
    // Choosing RS-232 in the first popup must have put the five protocol jumpers in state 1, one
    // digit each.
    QVERIFY(left.contains(QStringLiteral("column=11111")));

    // The seventh Next comes round to the first popup; a second round opens each again.
    const QList<TRadioPanel *> order{page().ComProtPanel, page().RTSPanel, page().EchoPanel, page().BiasPanel,
                                     page().TermPanel,    page().IRQPanel, page().BasePanel};
    for (TRadioPanel *expected : order) {
        QVERIFY(next());
        QCOMPARE(shownPanel(), expected);
        QCOMPARE(snapshot(), left);
        // The user tabs from the popup's buttons back into the panel: it is entered again.
        QVERIFY(tabIntoPanel(expected));
        QCOMPARE(snapshot(), left);
    }
    // The panels have been entered again by now, so a grid built a second time would show here as
    // more than 5 or 11 jumpers.
    QCOMPARE(page().ComProtPanel->findChildren<TThreeJumper *>().size(), 5);
    QCOMPARE(page().IRQPanel->findChildren<TThreeJumper *>().size(), 11);
}

QTEST_MAIN(TestPageWalk)
#include "tst_pagewalk.moc"

/*
 * Runs the main window with accessibility switched on and compares the names its controls report
 * with fixed English texts. nameOf fetches a control's current name, so a control can be asked
 * again after a click. The help window has to open and be hidden before the checks, and the IRQ
 * grid must be opened before its jumpers can be found.
 */
#include "BaseAddress.h"
#include "BoardHighlight.h"
#include "HelpForm.h"
#include "SetupSupporter.h"
#include "TMainForm.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>

// What assistive technology hears of the card page's rings, jumpers and switch.
class TestPageAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void controlsSayWhatTheyAreAndHowTheyStand();

private:
    static QString nameOf(QWidget *widget)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        // A control without an accessible interface yields an empty name, which fails the
        // comparison with the expected text.
        return face ? face->text(QAccessible::Name) : QString();
    }
};

void TestPageAccessibility::initTestCase()
{
    QAccessible::setActive(true);
}

void TestPageAccessibility::controlsSayWhatTheyAreAndHowTheyStand()
{
    TMainForm form;
    form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseMove(&form, QPoint(5, 740));
    auto *support = form.findChild<TSetupSupporter *>("SetSup");
    // The form may not exist at the first tries, so the null test has to come before isVisible.
    QTRY_VERIFY(support->HelpForm() && support->HelpForm()->isVisible());
    support->HelpForm()->hide();

    QCOMPARE(nameOf(form.findChild<TBoardHighlight *>("Bias1")), QStringLiteral("Bias"));
    auto *bias = form.findChild<TTwoJumper *>("BiasJumper");
    // The expected text follows the jumper's own state, so the check holds whether it starts open
    // or closed.
    QCOMPARE(nameOf(bias), bias->Closed() ? QStringLiteral("Upper bias jumper, closed") : QStringLiteral("Upper bias jumper, open"));
    QCOMPARE(nameOf(form.findChild<TBaseAddress *>("BaseBA")), QStringLiteral("Base address switch, 200"));

    // The IRQ grid is built when its panel is first entered: open it from the Settings menu.
    QMenu *settings = form.findChild<QMenu *>("Settings1");
    // The index is zero-based: this is the menu's sixth entry, so reordering the menu breaks the
    // test.
    settings->actions().at(5)->trigger();
    QList<TThreeJumper *> grid = form.findChild<QWidget *>("IRQPanel")->findChildren<TThreeJumper *>();
    QCOMPARE(grid.size(), 11);
    TThreeJumper *irq5 = nullptr;
    for (TThreeJumper *jumper : grid) {
        if (jumper->Caption() == QLatin1String("IRQ 5"))
            irq5 = jumper;
    }
    QVERIFY(irq5);
    QCOMPARE(nameOf(irq5), QStringLiteral("IRQ 5, unused"));
    // Each click advances the jumper one state: unused, then port B, then port A.
    QTest::mouseClick(irq5, Qt::LeftButton, {}, irq5->rect().center());
    QCOMPARE(nameOf(irq5), QStringLiteral("IRQ 5, port B"));
    QTest::mouseClick(irq5, Qt::LeftButton, {}, irq5->rect().center());
    QCOMPARE(nameOf(irq5), QStringLiteral("IRQ 5, port A"));
}

QTEST_MAIN(TestPageAccessibility)
#include "tst_pageaccessibility.moc"

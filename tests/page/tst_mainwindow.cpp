#include "TMainForm.h"
#include "WarningTrap.h"
#include "ui_TMainForm.h"

#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutLoadsWithoutWarnings();
    void shellSettings();
    void storedMenu();
    void exitClosesTheWindow();
};

void TestMainWindow::layoutLoadsWithoutWarnings()
{
    // The trap has to exist before the form, since the warnings looked for are those raised while
    // the form is constructed.
    WarningTrap trap;
    TMainForm form;
    QVERIFY2(trap.warnings().isEmpty(), qPrintable(trap.warnings().join('\n')));
}

void TestMainWindow::shellSettings()
{
    TMainForm form;
    form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.objectName(), QStringLiteral("MainForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Setup"));
    QVERIFY(form.windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(form.font().pixelSize(), 11);

    const QImage shot = form.centralWidget()->grab().toImage();
    // Samples the middle column, one row above the last: in an 800 by 600 image that is the pixel
    // at (400, 598).
    QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() - 2), QColor(Qt::white));
}

void TestMainWindow::storedMenu()
{
    TMainForm form;
    QMenuBar *bar = form.menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));

    QStringList topLevel;
    for (QAction *item : bar->actions())
        topLevel << item->text();
    QCOMPARE(topLevel, QStringList({"&File", "&Help"}));

    // Pairs object name with caption, so a renamed action fails as well as a reworded one. A
    // separator has neither and comes out as a bare "=".
    const auto captions = [](QMenu *menu) {
        QStringList texts;
        for (QAction *entry : menu->actions())
            texts << entry->objectName() + '=' + entry->text();
        return texts;
    };
    // The sheet's two entries stand above Exit, which stays last.
    QCOMPARE(captions(form.layout().File1),
             QStringList({"PrintSetupSheet1=&Print Setup Sheet...", "SaveSetupSheetasPDF1=Save Setup Sheet as P&DF...",
                          "=", "Exit2=&Exit"}));
    QCOMPARE(form.layout().PrintSetupSheet1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(captions(form.layout().Help1),
             QStringList({"Howtousethisprogram1=H&ow to use this program", "TechnicalSupport1=&Technical Support"}));
}

void TestMainWindow::exitClosesTheWindow()
{
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // trigger() runs directly connected slots before it returns, and the next check does not wait,
    // so the form must be hidden by then.
    form.layout().Exit2->trigger();
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

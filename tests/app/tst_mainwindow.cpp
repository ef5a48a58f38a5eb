#include "BoardHighlight.h"
#include "HelpForm.h"
#include "PopupForm.h"
#include "SetupSupporter.h"
#include "TMainForm.h"
#include "TechForm.h"
#include "WarningTrap.h"
#include "MainFormWidgets.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// What may be up on the screen when the user ends the program.
enum Scene : int {
    HoveredPopup = 1,
    ThreePinnedPopups = 2,
    HelpWindow = 4,
    SupportWindow = 8,
    DroppedDownList = 16,
    OpenSettingsMenu = 32,
};

QStringList visibleWindows()
{
    QStringList shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown << window->metaObject()->className() + QStringLiteral(" ") + window->windowTitle();
    }
    return shown;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutLoadsWithoutWarnings();
    void shellSettings();
    void storedMenu();
    void exitClosesTheWindow();
    void endingTheProgramClosesEveryWindow_data();
    void endingTheProgramClosesEveryWindow();
    void closingAPopupByItselfOnlyHidesIt();
    void aMenuOutlivesTheLateAltOfItsChord();
};

void TestMainWindow::layoutLoadsWithoutWarnings()
{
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

    const auto captions = [](QMenu *menu) {
        QStringList texts;
        for (QAction *entry : menu->actions())
            texts << entry->objectName() + '=' + entry->text();
        return texts;
    };
    // The sheet's two entries stand above Exit, which stays last.
    QCOMPARE(captions(MainFormWidgets::of(form).File1),
             QStringList({"PrintSetupSheet1=&Print Setup Sheet...", "SaveSetupSheetasPDF1=Save Setup Sheet as P&DF...",
                          "=", "Exit2=&Exit"}));
    QCOMPARE(MainFormWidgets::of(form).PrintSetupSheet1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(captions(MainFormWidgets::of(form).Help1),
             QStringList({"Howtousethisprogram1=H&ow to use this program", "TechnicalSupport1=&Technical Support"}));
}

void TestMainWindow::exitClosesTheWindow()
{
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MainFormWidgets::of(form).Exit2->trigger();
    QVERIFY(!form.isVisible());
}

void TestMainWindow::endingTheProgramClosesEveryWindow_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("byExit");

    const struct
    {
        const char *name;
        int scene;
    } scenes[] = {
        {"a hovered popup", HoveredPopup},
        {"three pinned popups", ThreePinnedPopups},
        {"a popup and the help window", HoveredPopup | HelpWindow},
        {"the help and support windows", HelpWindow | SupportWindow},
        {"a list dropped down in a pinned popup", ThreePinnedPopups | DroppedDownList},
        {"the Settings menu open over a popup", HoveredPopup | OpenSettingsMenu},
    };
    for (const auto &row : scenes) {
        QTest::addRow("File > Exit with %s", row.name) << row.scene << true;
        QTest::addRow("the close box with %s", row.name) << row.scene << false;
    }
}

// When the last main window closes, Qt quits by closing every remaining window and gives up at
// the first that refuses; closeAllWindows() is that same pass.
void TestMainWindow::endingTheProgramClosesEveryWindow()
{
    QFETCH(int, scene);
    QFETCH(bool, byExit);
    TMainForm form;
    form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *support = form.findChild<TSetupSupporter *>("SetSup");
    QTRY_VERIFY(support->HelpForm() && support->HelpForm()->isVisible());
    support->HelpForm()->setVisible(scene & HelpWindow);
    if (scene & SupportWindow)
        MainFormWidgets::of(form).TechnicalSupport1->trigger();

    const auto ring = [&form](const char *name) { return form.findChild<TBoardHighlight *>(name); };
    if (scene & HoveredPopup)
        ring("CommProtA")->MouseEnter(false);
    if (scene & ThreePinnedPopups) {
        for (const char *name : {"RTSA", "Bias1", "TermA"})
            ring(name)->Click();
        QVERIFY(ring("RTSA")->Popup()->isVisible());
    }
    if (scene & DroppedDownList) {
        auto *list = ring("TermA")->Popup()->findChild<QComboBox *>();
        QVERIFY(list);
        list->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
    }
    if (scene & OpenSettingsMenu) {
        QMenu *settings = form.findChild<QMenu *>("Settings1");
        QVERIFY(settings);
        settings->popup(form.mapToGlobal(QPoint(40, 20)));
        QTRY_VERIFY(QApplication::activePopupWidget() == settings);
    }

    if (byExit)
        MainFormWidgets::of(form).Exit2->trigger();
    else
        QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QApplication::closeAllWindows();
    QVERIFY2(visibleWindows().isEmpty(), qPrintable(visibleWindows().join(", ")));
}

void TestMainWindow::closingAPopupByItselfOnlyHidesIt()
{
    TMainForm form;
    form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TBoardHighlight *ring = form.findChild<TBoardHighlight *>("EchoA");
    ring->Click();
    QPointer<TPopupForm> popup = ring->Popup();
    QVERIFY(popup && popup->isVisible());

    QVERIFY(popup->close());
    QVERIFY(popup);
    QVERIFY(!popup->isVisible());
    QVERIFY(!ring->Lit());
    QVERIFY(form.isVisible());

    // The hidden popup is the one shown again, where it was.
    const QPoint place = popup->pos();
    ring->MouseEnter(false);
    QCOMPARE(ring->Popup(), popup.data());
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), place);
}

// Under a screen reader Qt hands a key press on only once the reader has looked at it, while a
// menu's mnemonic acts at once: the Alt press of Alt+F may reach the File menu after F opened it.
// The menu stays open then; the user's own Alt press in an open menu still closes it.
void TestMainWindow::aMenuOutlivesTheLateAltOfItsChord()
{
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QMenu *file = MainFormWidgets::of(form).File1;
    form.menuBar()->setActiveAction(file->menuAction());
    QTRY_VERIFY(file->isVisible());

    QCoreApplication::postEvent(form.windowHandle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::postEvent(form.windowHandle(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(file->isVisible());

    QTest::keyClick(file, Qt::Key_Alt, Qt::AltModifier);
    QTRY_VERIFY(!file->isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

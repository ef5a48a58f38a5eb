// The program on a Wayland compositor (run-on-weston.sh starts a headless one and removes the X
// display): no client may place its windows there, but the guide must still run. No tool drives
// another client's input on Wayland, so the page runs in this process on the compositor; the
// real executable is started as well, for what it says on standard error.
#include "BoardHighlight.h"
#include "HelpForm.h"
#include "PopupForm.h"
#include "SetupSupporter.h"
#include "TMainForm.h"
#include "MainFormWidgets.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QtTest>

class tst_waylandsmoke : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startsOpensTheFirstPopupAndEnds();
    void theProgramSaysOnceThatTheCompositorPlacesWindowsAndNamesItsEntry();
};

void tst_waylandsmoke::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
             qPrintable(QGuiApplication::platformName() + QStringLiteral(": start it through run-on-weston.sh")));
}

void tst_waylandsmoke::startsOpensTheFirstPopupAndEnds()
{
    TMainForm form;
    form.ShowMaximizedOnWorkArea();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *support = form.findChild<TSetupSupporter *>("SetSup");
    QTRY_VERIFY(support->HelpForm() && support->HelpForm()->isVisible());
    THelpForm *help = support->HelpForm();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTest::keyClick(help, Qt::Key_Escape);

    TBoardHighlight *first = form.findChild<TBoardHighlight *>("CommProtA");
    QTRY_VERIFY(first->Popup() && first->Popup()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(first->Popup()));
    QVERIFY(!help->isVisible());

    // Exit closes the main window; Qt then closes every other window on its way out.
    MainFormWidgets::of(form).Exit2->trigger();
    QVERIFY(!form.isVisible());
    QApplication::closeAllWindows();
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->windowTitle()));
}

void tst_waylandsmoke::theProgramSaysOnceThatTheCompositorPlacesWindowsAndNamesItsEntry()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    // The client library writes every request to standard error, among them the help window's.
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SETUP_EXECUTABLE), QStringList());
    QVERIFY(program.waitForStarted());

    const QByteArray notice = "the Wayland compositor places the windows";
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardError()).contains(notice), 30000);
    // The help window opens a moment after start and draws its first frame; the notice is not
    // repeated for it.
    const auto helpFrameCommitted = [&] {
        said += program.readAllStandardError();
        const qsizetype title = said.indexOf("set_title(\"Instructions for Settings utility\")");
        return title >= 0 && said.indexOf(".commit()", title) >= 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(helpFrameCommitted(), 30000);
    QCOMPARE(program.state(), QProcess::Running);
    QCOMPARE(said.count(notice), 1);
    // Every window names the installed desktop entry as its application, which is where a Wayland
    // compositor finds the icon: the main window and the help window so far.
    const QByteArray entry = "set_app_id(\"" SETUP_APP_ID "\")";
    QCOMPARE(said.count("set_app_id("), said.count(entry));
    QVERIFY2(said.count(entry) >= 2, said.right(2000).constData());
    program.kill();
    program.waitForFinished();
}

QTEST_MAIN(tst_waylandsmoke)
#include "tst_waylandsmoke.moc"

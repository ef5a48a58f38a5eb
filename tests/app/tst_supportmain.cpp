#include "DriverLibrary.h"
#include "HelpForm.h"
#include "SetupSupporter.h"
#include "TMainForm.h"
#include "TechForm.h"
#include "MainFormWidgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <dlfcn.h>

namespace {

TSetupSupporter *supporterOf(TMainForm &form)
{
    return form.findChild<TSetupSupporter *>(QStringLiteral("SetSup"), Qt::FindDirectChildrenOnly);
}

// Whether the driver library was mapped by any name the binding could have used.
bool driverLoaded()
{
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(DriverLibrary::FileName());
    for (const QString &name : {besideProgram, DriverLibrary::FileName()}) {
        if (void *handle = dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_NOLOAD)) {
            dlclose(handle);
            return true;
        }
    }
    return false;
}

} // namespace

class TestSupportMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cardPageSettings();
    void windowsAreBuiltOnceTheWindowIsDrawn();
    void installedCardsEntryGoesFirst();
    void helpMenuShowsTheWindows_data();
    void helpMenuShowsTheWindows();
    void visibleWindowIsLeftAlone_data();
    void visibleWindowIsLeftAlone();
    void supportWindowLeavesTheMenuBarFree();
};

void TestSupportMain::cardPageSettings()
{
    TMainForm form;
    TSetupSupporter *support = supporterOf(form);
    QVERIFY(support);
    QCOMPARE(support->CompanyName(), QStringLiteral("Quarn"));
    QCOMPARE(support->CardNameA(), QStringLiteral("TRX-7D"));
    QCOMPARE(support->CardNameB(), QStringLiteral("TRX485/7"));
    QVERIFY(!support->UseCardNameB());
    QVERIFY(!support->CallHow().isEmpty());
    QVERIFY(support->MultiPort());
    QVERIFY(support->ChangeButtons());
    QCOMPARE(support->Channels(), quint8(8));
    QVERIFY(support->bSeries());
    QVERIFY(!support->OnGetCardString());
    QVERIFY(!support->OnGetCalibString());
    QVERIFY(!support->OnBeginCalib());
    QVERIFY(!support->OnStartButtonClick());
    QVERIFY(!support->OnStopButtonClick());
    QVERIFY(support->CalibButtons().isEmpty());
}

void TestSupportMain::windowsAreBuiltOnceTheWindowIsDrawn()
{
    TMainForm form;
    TSetupSupporter *support = supporterOf(form);
    // The event loop alone builds nothing: the window must be up and drawn first. Whatever the
    // construction queued is delivered before a call queued after it.
    bool delivered = false;
    QTimer::singleShot(0, &form, [&delivered] { delivered = true; });
    QTRY_VERIFY(delivered);
    QVERIFY(!support->HelpForm());
    form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(support->HelpForm());

    auto *header = form.centralWidget()->findChild<QLabel *>(QStringLiteral("HeaderLabel"));
    QVERIFY(header);
    QCOMPARE(header->text(), QStringLiteral("TRX-7D Series Settings Program"));
    QCOMPARE(header->width(), form.centralWidget()->width());
    QCOMPARE(form.findChildren<QLabel *>(QStringLiteral("HeaderLabel")).size(), 1);

    THelpForm *help = support->HelpForm();
    QCOMPARE(help->parent(), &form);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->size(), QSize(390, 177));
    QVERIFY(help->HelpRich()->toPlainText().contains(QStringLiteral("Note: Make sure")));
    QVERIFY(!help->HelpRich()->toPlainText().contains(QStringLiteral("To see a list of ")));
    // The help opens at its title line, scrolled to the top.
    QCOMPARE(help->HelpRich()->verticalScrollBar()->value(), 0);
    QCOMPARE(help->HelpRich()->textCursor().position(), 0);

    TTechForm *tech = support->TechForm();
    QCOMPARE(tech->parent(), &form);
    QVERIFY(!tech->isVisible());
    QVERIFY(tech->TechMemo()->toPlainText().contains(QStringLiteral("You can call us ") + support->CallHow() +
                                                     QStringLiteral(" for any of your product questions.")));

    // This page lists no cards: File gets no installed-cards entry and the driver is never touched.
    QVERIFY(!support->PCIForm());
    QStringList entries;
    for (const QAction *entry : MainFormWidgets::of(form).File1->actions())
        entries << entry->objectName();
    QCOMPARE(entries, QStringList({"PrintSetupSheet1", "SaveSetupSheetasPDF1", "", "Exit2"}));
    QVERIFY(!driverLoaded());
}

// A page that lists installed cards gets its entry at the top of File, above the sheet's.
void TestSupportMain::installedCardsEntryGoesFirst()
{
    TMainForm form;
    TSetupSupporter *support = supporterOf(form);
    support->setOnGetCardString([](QObject *, qint32) { return QString(); });
    form.show();
    QTRY_VERIFY(support->PCIForm());
    QStringList entries;
    for (const QAction *entry : MainFormWidgets::of(form).File1->actions())
        entries << entry->objectName();
    QCOMPARE(entries, QStringList({"DisplayPCI", "PrintSetupSheet1", "SaveSetupSheetasPDF1", "", "Exit2"}));
}

void TestSupportMain::helpMenuShowsTheWindows_data()
{
    QTest::addColumn<bool>("help");

    QTest::newRow("How to use this program shows the help again") << true;
    QTest::newRow("Technical Support shows the support window") << false;
}

void TestSupportMain::helpMenuShowsTheWindows()
{
    QFETCH(bool, help);

    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TSetupSupporter *support = supporterOf(form);
    QTRY_VERIFY(support->HelpForm() && support->HelpForm()->isVisible());
    support->HelpForm()->hide();

    QWidget *window = help ? static_cast<QWidget *>(support->HelpForm()) : support->TechForm();
    window->show();
    window->move(window->pos() + QPoint(37, 21));
    const QRect left = window->geometry();
    window->hide();

    (help ? MainFormWidgets::of(form).Howtousethisprogram1 : MainFormWidgets::of(form).TechnicalSupport1)->trigger();
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), left);
    QCOMPARE(help ? support->HelpForm() : static_cast<QWidget *>(support->TechForm()), window);
}

void TestSupportMain::visibleWindowIsLeftAlone_data()
{
    helpMenuShowsTheWindows_data();
}

void TestSupportMain::visibleWindowIsLeftAlone()
{
    QFETCH(bool, help);

    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TSetupSupporter *support = supporterOf(form);
    QTRY_VERIFY(support->HelpForm() && support->HelpForm()->isVisible());
    QWidget *window = help ? static_cast<QWidget *>(support->HelpForm()) : support->TechForm();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Another window is in front; the command must not bring this one forward.
    QWidget *other = help ? static_cast<QWidget *>(support->TechForm()) : support->HelpForm();
    other->show();
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other));

    (help ? MainFormWidgets::of(form).Howtousethisprogram1 : MainFormWidgets::of(form).TechnicalSupport1)->trigger();
    QVERIFY(window->isVisible());
    QCOMPARE(QApplication::activeWindow(), other);
}

// With no window manager to place it, the support window would open in the screen's corner,
// over the menu bar.
void TestSupportMain::supportWindowLeavesTheMenuBarFree()
{
    TMainForm form;
    form.setGeometry(40, 30, 1000, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TSetupSupporter *support = supporterOf(form);
    QTRY_VERIFY(support->TechForm());

    MainFormWidgets::of(form).TechnicalSupport1->trigger();
    TTechForm *tech = support->TechForm();
    QVERIFY(tech->isVisible());
    const QRect menuBar(form.menuBar()->mapToGlobal(QPoint()), form.menuBar()->size());
    QVERIFY(!tech->frameGeometry().intersects(menuBar));
    QCOMPARE(tech->frameGeometry().center(), form.frameGeometry().center());
}

QTEST_MAIN(TestSupportMain)
#include "tst_supportmain.moc"

#include "ErrorReport.h"
#include "MainFormWidgets.h"
#include "MessageDialog.h"
#include "PrintDialogParts.h"
#include "SheetDialogs.h"
#include "TMainForm.h"
#include "UserInput.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// A printer that takes PDF as it comes (no filter runs), offers A4 and Letter and starts on A4.
constexpr char PrinterDescription[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "SHEETQ.PPD"
*Manufacturer: "Test"
*Product: "(Sheet Queue)"
*ModelName: "Sheet Queue"
*ShortNickName: "Sheet Queue"
*NickName: "Sheet Queue"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*ImageableArea Letter/US Letter: "18 18 594 774"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
)ppd";

// A CUPS scheduler of the test's own: configuration, spool and socket in a scratch folder, reached
// through CUPS_SERVER, so that a scheduler of the system (running or not) is never asked. Its one
// queue, the default, keeps the document of every job in the spool as it was received.
class PrivateScheduler
{
public:
    ~PrivateScheduler()
    {
        if (scheduler.state() != QProcess::NotRunning)
            stop();
    }

    // Empty when the queue takes jobs, else why not.
    QString start()
    {
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
        if (cupsd.isEmpty())
            return QStringLiteral("no cupsd (Debian's cups-daemon)");
        if (!root.isValid())
            return QStringLiteral("no scratch folder");
        const QDir dir(root.path());
        for (const char *folder : {"etc", "spool", "tmp", "cache", "state", "log"})
            dir.mkpath(QLatin1String(folder));
        socket = dir.filePath(QStringLiteral("cups.sock"));
        const bool written = write(QStringLiteral("etc/cupsd.conf"), QStringLiteral("Listen %1\n"
                                                                                    "Browsing No\n"
                                                                                    "WebInterface No\n"
                                                                                    "DefaultAuthType None\n"
                                                                                    "PreserveJobFiles Yes\n"
                                                                                    "<Location />\n"
                                                                                    "  Order allow,deny\n"
                                                                                    "  Allow all\n"
                                                                                    "</Location>\n")
                                                                         .arg(socket)) &&
                             write(QStringLiteral("etc/cups-files.conf"), QStringLiteral("ServerRoot %1/etc\n"
                                                                                         "RequestRoot %1/spool\n"
                                                                                         "TempDir %1/tmp\n"
                                                                                         "CacheDir %1/cache\n"
                                                                                         "StateDir %1/state\n"
                                                                                         "ErrorLog %1/log/error_log\n"
                                                                                         "AccessLog %1/log/access_log\n"
                                                                                         "PageLog %1/log/page_log\n"
                                                                                         "SystemGroup root\n")
                                                                              .arg(root.path())) &&
                             write(QStringLiteral("sheetq.ppd"), QString::fromLatin1(PrinterDescription));
        if (!written)
            return QStringLiteral("the scheduler's configuration could not be written");
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        return ready();
    }

    // Starts the scheduler again where it is gone and puts its queue back, the default, taking
    // and printing jobs; empty when it is so, else why not.
    QString ready()
    {
        if (scheduler.state() == QProcess::NotRunning) {
            const QDir dir(root.path());
            QFile::remove(socket);
            scheduler.setProcessChannelMode(QProcess::MergedChannels);
            scheduler.start(QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")}),
                            {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath(QStringLiteral("etc/cupsd.conf")),
                             QStringLiteral("-s"), dir.filePath(QStringLiteral("etc/cups-files.conf"))});
            if (!scheduler.waitForStarted(10000))
                return QStringLiteral("cupsd did not start: ") + scheduler.errorString();
            if (!QTest::qWaitFor([&] { return QFile::exists(socket) || scheduler.state() == QProcess::NotRunning; },
                                 20000) ||
                scheduler.state() == QProcess::NotRunning)
                return QStringLiteral("cupsd made no socket: ") + QString::fromLocal8Bit(scheduler.readAll()) +
                       log(QStringLiteral("error_log"));
        }
        const QString queueFailure =
            run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), Queue, QStringLiteral("-E"), QStringLiteral("-v"),
                                            QStringLiteral("file:///dev/null"), QStringLiteral("-P"),
                                            QDir(root.path()).filePath(QStringLiteral("sheetq.ppd"))});
        if (!queueFailure.isEmpty())
            return queueFailure;
        return run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), Queue});
    }

    // Runs one of the scheduler's administration commands on the queue; empty when it did.
    QString onQueue(const QString &command) const { return run(command, {Queue}); }
    QString removeQueue() const { return run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), Queue}); }

    void stop()
    {
        scheduler.terminate();
        if (!scheduler.waitForFinished(10000))
            scheduler.kill();
        scheduler.waitForFinished(10000);
    }

    // The documents the queue has received so far, oldest first.
    QStringList receivedDocuments() const
    {
        QDir spool(QDir(root.path()).filePath(QStringLiteral("spool")));
        QStringList paths;
        for (const QString &name : spool.entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Name))
            paths << spool.filePath(name);
        return paths;
    }

    QString log(const QString &name) const
    {
        QFile file(QDir(root.path()).filePath(QStringLiteral("log/") + name));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    static inline const QString Queue = QStringLiteral("sheetq");

private:
    bool write(const QString &name, const QString &text) const
    {
        QFile file(QDir(root.path()).filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toLatin1()) == text.size();
    }

    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QStringLiteral("%1 %2 failed: %3")
                .arg(program, arguments.join(u' '), QString::fromLocal8Bit(process.readAll()) + process.errorString());
        return QString();
    }

    QTemporaryDir root;
    QString socket;
    QProcess scheduler;
};

// Answers modal dialogs as they come: each step waits until the active modal window is of its
// class, then acts on it (and usually closes it, which brings the next one).
class ModalAnswers : public QObject
{
public:
    using Step = std::function<void(QWidget *dialog)>;

    ModalAnswers() { startTimer(20); }
    void add(const char *className, Step step) { steps.push_back({className, std::move(step)}); }
    int answered() const { return next; }

protected:
    void timerEvent(QTimerEvent *) override
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (waiting || next >= int(steps.size()) || !modal || !modal->inherits(steps[size_t(next)].className) ||
            !modal->isVisible())
            return;
        // A step may open the next dialog modally, and this timer does not fire again while its
        // event is handled: the step runs from the event loop instead.
        waiting = true;
        QTimer::singleShot(0, this, [this, step = steps[size_t(next++)].step, dialog = QPointer<QWidget>(modal)] {
            waiting = false;
            if (dialog)
                step(dialog);
        });
    }

private:
    struct Entry
    {
        const char *className;
        Step step;
    };
    std::vector<Entry> steps;
    int next = 0;
    bool waiting = false;
};

void clickButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    for (auto *box : dialog->findChildren<QDialogButtonBox *>()) {
        if (QPushButton *button = box->button(which); button && box->window() == dialog) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button %1 on %2").arg(which).arg(dialog->metaObject()->className())));
}

// One field of what pdfinfo says of a PDF document ("Page size", "Pages").
QString pdfInfo(const QString &pdf, const QByteArray &field)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return QString();
    for (const QByteArray &line : info.readAllStandardOutput().split('\n')) {
        if (line.startsWith(field + ':'))
            return QString::fromLatin1(line.mid(field.size() + 1).trimmed());
    }
    return QString();
}

// The user clicks the preview's Print.
void clickPrint(QPrintPreviewDialog &dialog)
{
    for (auto *toolbar : dialog.findChildren<QToolBar *>()) {
        for (QAction *action : toolbar->actions()) {
            if (action->text() == QLatin1String("Print"))
                QTest::mouseClick(toolbar->widgetForAction(action), Qt::LeftButton);
        }
    }
}

// The user picks the page's Print Setup Sheet; the preview's runner and the dialogs' answers
// are set up before.
void printFromPage()
{
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MainFormWidgets::of(form).PrintSetupSheet1->trigger();
}

// What goes wrong with the queue, before the print or while the print dialog is open.
enum class Trouble { None, Rejecting, Disabled, RemovedInDialog, SchedulerGoneInDialog };

} // namespace

Q_DECLARE_METATYPE(Trouble)

// The setup sheet printed from its preview through the print dialog, as received by a real CUPS
// queue whose own paper differs from the previewed one.
class TestSheetPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void printedPaperIsThePreviewedOne_data();
    void printedPaperIsThePreviewedOne();
    void failedPrintIsTold_data();
    void failedPrintIsTold();

private:
    std::unique_ptr<PrivateScheduler> scheduler;
};

void TestSheetPrinting::initTestCase()
{
    // Before anything asks CUPS for its printers: the client library keeps the first server it used.
    if (geteuid() != 0)
        QSKIP("a CUPS scheduler of the test's own needs root here (it drops to the lp user for its jobs)");
    for (const char *name : {"LC_ALL", "LC_PAPER", "LC_MEASUREMENT", "PRINTER", "LPDEST"})
        qunsetenv(name);
    // American English: the preview shows Letter; the queue starts on A4.
    qputenv("LANG", "en_US.UTF-8");
    scheduler = std::make_unique<PrivateScheduler>();
    const QString failure = scheduler->start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestSheetPrinting::printedPaperIsThePreviewedOne_data()
{
    // The print dialog's Properties: opened or not, a paper picked there (-1: none) and the button
    // that closes it.
    QTest::addColumn<bool>("openProperties");
    QTest::addColumn<int>("pickedPaper");
    QTest::addColumn<QDialogButtonBox::StandardButton>("closeWith");
    QTest::addColumn<QString>("printedSize");
    const QString letter = QStringLiteral("612 x 792 pts");
    QTest::newRow("printed at once") << false << -1 << QDialogButtonBox::Ok << letter;
    QTest::newRow("properties looked at, paper left") << true << -1 << QDialogButtonBox::Ok << letter;
    QTest::newRow("A4 picked in the properties")
        << true << int(QPageSize::A4) << QDialogButtonBox::Ok << QStringLiteral("595 x 842 pts");
    QTest::newRow("A4 picked in the properties, then cancelled")
        << true << int(QPageSize::A4) << QDialogButtonBox::Cancel << letter;
}

void TestSheetPrinting::printedPaperIsThePreviewedOne()
{
    QFETCH(bool, openProperties);
    QFETCH(int, pickedPaper);
    QFETCH(QDialogButtonBox::StandardButton, closeWith);
    QFETCH(QString, printedSize);

    QStringList reports;
    ErrorReport::setHandler([&reports](const QString &message) { reports << message; });
    const auto restore = qScopeGuard([] {
        ErrorReport::setHandler({});
        SheetDialogs::setPreviewRunner({});
    });

    QPageSize::PageSizeId previewedPaper = QPageSize::Custom;
    QPageSize::PageSizeId propertiesPaper = QPageSize::Custom;
    ModalAnswers answers;
    if (openProperties) {
        answers.add("QPrintDialog", [](QWidget *dialog) {
            auto *properties = dialog->findChild<QPushButton *>(QStringLiteral("properties"));
            QVERIFY(properties && properties->isEnabled());
            QTest::mouseClick(properties, Qt::LeftButton);
        });
        answers.add(PrintDialogParts::PrinterPropertiesClass, [&](QWidget *dialog) {
            QComboBox *sizes = PrintDialogParts::propertiesPaperList(*static_cast<QDialog *>(dialog));
            QVERIFY(sizes);
            propertiesPaper = sizes->currentData().value<QPageSize>().id();
            if (pickedPaper >= 0) {
                const QPageSize wanted{QPageSize::PageSizeId(pickedPaper)};
                int index = -1;
                for (int item = 0; item < sizes->count(); ++item) {
                    if (sizes->itemData(item).value<QPageSize>().isEquivalentTo(wanted))
                        index = item;
                }
                QVERIFY(index >= 0);
                QVERIFY(UserInput::chooseFromList(sizes, index));
            }
            clickButton(dialog, closeWith);
        });
    }
    answers.add("QPrintDialog", [](QWidget *dialog) {
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        QVERIFY(printers);
        QCOMPARE(printers->currentText(), PrivateScheduler::Queue);
        clickButton(dialog, QDialogButtonBox::Ok);
    });

    SheetDialogs::setPreviewRunner([&](QPrintPreviewDialog &dialog) {
        dialog.show();
        auto *preview = dialog.findChild<QPrintPreviewWidget *>();
        QVERIFY(preview && QTest::qWaitFor([&] { return preview->pageCount() > 0; }));
        previewedPaper = dialog.printer()->pageLayout().pageSize().id();
        clickPrint(dialog);
        dialog.close();
    });

    const QStringList before = scheduler->receivedDocuments();
    printFromPage();
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join(u'\n')));
    QCOMPARE(answers.answered(), openProperties ? 3 : 1);
    QCOMPARE(previewedPaper, QPageSize::Letter);
    if (openProperties)
        QCOMPARE(propertiesPaper, previewedPaper);

    QStringList received;
    QTRY_VERIFY_WITH_TIMEOUT((received = scheduler->receivedDocuments()).size() == before.size() + 1, 20000);
    const QString size = pdfInfo(received.last(), "Page size");
    QVERIFY2(size.startsWith(printedSize), qPrintable(size));
}

void TestSheetPrinting::init()
{
    if (scheduler) {
        const QString failure = scheduler->ready();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
}

void TestSheetPrinting::failedPrintIsTold_data()
{
    QTest::addColumn<Trouble>("trouble");
    // Why the message says the sheet was not printed; empty: no message.
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("jobs");
    QTest::newRow("a normal print makes one job") << Trouble::None << QString() << 1;
    QTest::newRow("a stopped queue holds the job") << Trouble::Disabled << QString() << 1;
    QTest::newRow("a queue that rejects jobs")
        << Trouble::Rejecting << QStringLiteral("Destination \"sheetq\" is not accepting jobs.") << 0;
    QTest::newRow("the queue removed while the print dialog is open")
        << Trouble::RemovedInDialog << QStringLiteral("The printer or class does not exist.") << 0;
    QTest::newRow("the scheduler gone while the print dialog is open")
        << Trouble::SchedulerGoneInDialog << QStringLiteral("The print service does not answer.") << 0;
}

// A job the scheduler does not take is told in a message, the preview staying open to try again;
// a job it takes, printed or held, closes the preview as always.
void TestSheetPrinting::failedPrintIsTold()
{
    QFETCH(Trouble, trouble);
    QFETCH(QString, told);
    QFETCH(int, jobs);

    QStringList reports;
    QStringList messages;
    ErrorReport::setHandler([&reports](const QString &message) { reports << message; });
    MessageDialog::setAnswerer(
        [&messages](QMessageBox::Icon, const QString &, const QString &text, QMessageBox::StandardButtons) {
            messages << text;
            return QMessageBox::Ok;
        });
    const auto restore = qScopeGuard([] {
        ErrorReport::setHandler({});
        MessageDialog::setAnswerer({});
        SheetDialogs::setPreviewRunner({});
    });

    if (trouble == Trouble::Rejecting)
        QCOMPARE(scheduler->onQueue(QStringLiteral("cupsreject")), QString());
    if (trouble == Trouble::Disabled)
        QCOMPARE(scheduler->onQueue(QStringLiteral("cupsdisable")), QString());
    ModalAnswers answers;
    answers.add("QPrintDialog", [&](QWidget *dialog) {
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        QVERIFY(printers);
        QCOMPARE(printers->currentText(), PrivateScheduler::Queue);
        if (trouble == Trouble::RemovedInDialog)
            QCOMPARE(scheduler->removeQueue(), QString());
        if (trouble == Trouble::SchedulerGoneInDialog)
            scheduler->stop();
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    bool openAfterPrint = false;
    int pagesAfterPrint = 0;
    SheetDialogs::setPreviewRunner([&](QPrintPreviewDialog &dialog) {
        dialog.show();
        auto *preview = dialog.findChild<QPrintPreviewWidget *>();
        QVERIFY(preview && QTest::qWaitFor([&] { return preview->pageCount() > 0; }));
        clickPrint(dialog);
        openAfterPrint = dialog.isVisible();
        pagesAfterPrint = preview->pageCount();
        dialog.close();
    });

    const QStringList before = scheduler->receivedDocuments();
    printFromPage();
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join(u'\n')));
    QCOMPARE(answers.answered(), 1);
    if (told.isEmpty()) {
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    } else {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first(),
                 QStringLiteral("The setup sheet was not printed on %1.\n\n%2").arg(PrivateScheduler::Queue, told));
    }
    QCOMPARE(openAfterPrint, !told.isEmpty());
    QCOMPARE(pagesAfterPrint, 1);

    if (jobs > 0) {
        QStringList received;
        QTRY_VERIFY_WITH_TIMEOUT((received = scheduler->receivedDocuments()).size() == before.size() + jobs, 20000);
        QCOMPARE(pdfInfo(received.last(), "Pages"), QStringLiteral("1"));
    } else {
        // The document travels with the request: one the scheduler took is in its spool already. A
        // removed queue takes its earlier jobs' documents with it.
        for (const QString &document : scheduler->receivedDocuments())
            QVERIFY2(before.contains(document), qPrintable(document));
    }
}

QTEST_MAIN(TestSheetPrinting)
#include "tst_sheetprinting.moc"

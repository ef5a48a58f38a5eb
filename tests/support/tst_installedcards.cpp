#include "DriverLibrary.h"
#include "ErrorReport.h"
#include "HelpForm.h"
#include "PCIForm.h"
#include "SetupSupporter.h"
#include "SupportTexts.h"

#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <dlfcn.h>

#include <limits>
#include <memory>

namespace {

using SetNumCards = void (*)(qint32);
using CountQueries = int (*)();

// A program directory holding its own copy of a stand-in driver library, so that every test
// binds a fresh library whose card count nobody else has set.
class StandInDirectory
{
public:
    explicit StandInDirectory(const char *builtLibrary = STANDIN_LIBRARY)
        : m_path(m_dir.filePath(DriverLibrary::FileName())), m_binding(m_dir.path())
    {
        QFile::copy(QString::fromUtf8(builtLibrary), m_path);
    }

    // Resolving the symbol loads the library into the process and leaves it loaded, so the count
    // set here is the one the binding later sees through the same path. A test about an unloaded
    // library must therefore not call this.
    void setCardCount(qint32 count)
    {
        // The symbol comes back as an untyped function pointer; the cast has to match the
        // signature the library exports.
        auto set = reinterpret_cast<SetNumCards>(QLibrary::resolve(m_path, "StandInSetNumCards"));
        QVERIFY(set);
        set(count);
    }

    int countQueries() const
    {
        // A missing library or symbol gives -1, which cannot pass for the counts of 0 or 1 that
        // tests expect. Like setCardCount(), this loads the library if nothing has yet.
        auto queries = reinterpret_cast<CountQueries>(QLibrary::resolve(m_path, "StandInCountQueries"));
        return queries ? queries() : -1;
    }

    // Whether anything mapped the library into the process, asked of the system loader itself.
    bool isLoaded() const
    {
        // RTLD_NOLOAD returns a handle only when the library is already mapped, so asking does not
        // change the answer.
        void *handle = dlopen(QFile::encodeName(m_path).constData(), RTLD_NOW | RTLD_NOLOAD);
        // A successful dlopen() adds a reference even with RTLD_NOLOAD. Without this dlclose() the
        // query itself would keep the library mapped.
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    }

    void removeLibrary() { QFile::remove(m_path); }
    DriverLibrary *binding() { return &m_binding; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    DriverLibrary m_binding;
};

QString header(QMainWindow *window)
{
    // The label is found by object name among all descendants of the window. The fallback text
    // makes a missing label show up as a readable mismatch instead of a null dereference.
    auto *label = window->findChild<QLabel *>(QStringLiteral("HeaderLabel"));
    return label ? label->text() : QStringLiteral("<no header>");
}

// Gives one "objectName=text" string for each action in menu order, for example "Exit2=&Exit", so
// a single comparison covers identity, caption and position.
QStringList menuEntries(QMenu *menu)
{
    QStringList entries;
    for (QAction *entry : menu->actions())
        entries << entry->objectName() + '=' + entry->text();
    return entries;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and again around each data row, so
// rows do not share a window, a supporter or recorded calls.
class TestInstalledCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void cardsAreListed();
    void noCardFound_data();
    void noCardFound();
    void listingIsBounded_data();
    void listingIsBounded();
    void driverCannotBeBound_data();
    void driverCannotBeBound();
    void closedWindowComesBackUnchanged_data();
    void closedWindowComesBackUnchanged();
    void noFileMenuMeansNoEntry_data();
    void noFileMenuMeansNoEntry();
    void withoutCardStringHandlerNothingIsBuilt();

private:
    void build();

    // Resetting this pointer also destroys the menus, which belong to the window's menu bar, so
    // m_fileMenu is valid only while the window and its menu bar live.
    std::unique_ptr<QMainWindow> m_window;
    QMenu *m_fileMenu = nullptr;
    TSetupSupporter *m_supporter = nullptr;
    // Card indexes in the order the handler was asked for them; tests compare it to prove both
    // which cards were queried and that none was queried twice.
    QList<qint32> m_asked;
    QStringList m_errors;
};

void TestInstalledCards::init()
{
    // One test object serves all tests and rows, so records from the previous run would otherwise
    // leak into this one.
    m_asked.clear();
    m_errors.clear();
    ErrorReport::setHandler([this](const QString &message) { m_errors << message; });

    m_window = std::make_unique<QMainWindow>();
    m_window->setCentralWidget(new QWidget);
    m_window->resize(800, 600);
    m_fileMenu = m_window->menuBar()->addMenu(QStringLiteral("&File"));
    // An entry that is there beforehand lets the tests see where the new one is inserted.
    m_fileMenu->addAction(QStringLiteral("&Exit"))->setObjectName(QStringLiteral("Exit2"));
    m_window->menuBar()->addMenu(QStringLiteral("&Help"));

    m_supporter = new TSetupSupporter(m_window.get());
    // These values reappear in the expected texts. The series flag is left at its default, and the
    // headings with the word Series rely on that.
    m_supporter->setCompanyName(QStringLiteral("Quarn"));
    m_supporter->setCardNameA(QStringLiteral("TRX-7D"));
    m_supporter->setMultiPort(true);
}

void TestInstalledCards::cleanup()
{
    // The window goes first, while the error handler is still installed, so that errors raised
    // during destruction are collected too. The handler captures this object, so it is removed
    // before the verdict.
    m_window.reset();
    ErrorReport::setHandler({});
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
}

// Calls AppIdle() directly instead of waiting for the event loop, so the caller can check results
// on the next line. Driver and handler must be set beforehand.
void TestInstalledCards::build()
{
    m_window->show();
    // A failed check returns from this helper only, leaving AppIdle() uncalled; the caller
    // continues and its own checks then run.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_supporter->AppIdle();
}

void TestInstalledCards::cardsAreListed()
{
    StandInDirectory driver;
    driver.setCardCount(3);
    m_supporter->setDriverLibrary(driver.binding());
    // The empty middle text shows that a card without text is skipped rather than listed as a
    // blank line: three queries, but only "A\nC" in the memo.
    const QStringList texts{"A", "", "C"};
    QObjectList senders;
    // The local list is captured by reference, which holds because build() makes the calls before
    // this function returns.
    m_supporter->setOnGetCardString([this, texts, &senders](QObject *sender, qint32 index) {
        senders << sender;
        m_asked << index;
        return texts.value(index);
    });
    build();

    QCOMPARE(m_asked, QList<qint32>({0, 1, 2}));
    QCOMPARE(senders, QObjectList({m_supporter, m_supporter, m_supporter}));
    TPCIForm *cards = m_supporter->PCIForm();
    QVERIFY(cards);
    QCOMPARE(cards->PCIMemo()->toPlainText(), QStringLiteral("A\nC"));
    QCOMPARE(header(m_window.get()), QStringLiteral("TRX-7D Series Settings Program"));

    // The window opens the moment it is built.
    QVERIFY(cards->isVisible());
    QCOMPARE(cards->parent(), m_window.get());
    QCOMPARE(cards->objectName(), QStringLiteral("PCIForm"));
    QCOMPARE(cards->windowTitle(), QStringLiteral("TRX-7D Cards installed"));
    QVERIFY(cards->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(cards->size(), QSize(305, 122));
    // The memo fills the width and ends at 89; the button starts 8 pixels lower at 97 and, being
    // 25 high, ends exactly at the window's height of 122.
    QCOMPARE(cards->PCIMemo()->geometry(), QRect(0, 0, 305, 89));
    QCOMPARE(cards->CloseButton()->geometry(), QRect(115, 97, 73, 25));
    QCOMPARE(cards->PCIMemo()->font().family(), QStringLiteral("Liberation Sans")); // the layout's Tahoma
    QCOMPARE(cards->PCIMemo()->font().pixelSize(), 13);
    QVERIFY(cards->PCIMemo()->font().bold());
    QVERIFY(cards->PCIMemo()->isReadOnly());

    // The entry goes above everything already in File.
    QCOMPARE(menuEntries(m_fileMenu), QStringList({"DisplayPCI=Display TRX-7D Cards Installed", "Exit2=&Exit"}));
    QCOMPARE(m_fileMenu->actions().first()->parent(), m_fileMenu);

    // With a card-text handler set, the help text gains the paragraph that points to the new menu
    // entry.
    QVERIFY(m_supporter->HelpForm()->HelpRich()->toPlainText().contains(
        QStringLiteral("To see a list of TRX-7D cards installed, click \"Display TRX-7D Cards Installed\" under "
                       "the File menu.")));
}

void TestInstalledCards::noCardFound_data()
{
    QTest::addColumn<qint32>("count");
    QTest::addColumn<bool>("series");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QList<qint32>>("asked");

    QTest::newRow("no card installed") << 0 << true << "No TRX-7D Series Card Found" << QList<qint32>();
    QTest::newRow("a negative count means none") << -1 << true << "No TRX-7D Series Card Found" << QList<qint32>();
    // The same result as with no card, reached another way: both indexes are asked for, and only
    // the empty answers lead to the heading.
    QTest::newRow("every card's text is empty") << 2 << true << "No TRX-7D Series Card Found" << QList<qint32>({0, 1});
    QTest::newRow("without bSeries the heading drops Series Card")
        << 0 << false << "No TRX-7D Found" << QList<qint32>();
}

void TestInstalledCards::noCardFound()
{
    QFETCH(qint32, count);
    QFETCH(bool, series);
    QFETCH(QString, heading);
    QFETCH(QList<qint32>, asked);

    StandInDirectory driver;
    driver.setCardCount(count);
    m_supporter->setDriverLibrary(driver.binding());
    m_supporter->setbSeries(series);
    m_supporter->setOnGetCardString([this](QObject *, qint32 index) {
        m_asked << index;
        return QString();
    });
    build();

    QCOMPARE(m_asked, asked);
    QCOMPARE(m_supporter->PCIForm()->PCIMemo()->toPlainText(), QStringLiteral("No Card Found"));
    QCOMPARE(header(m_window.get()), heading);
    QVERIFY(m_supporter->PCIForm()->isVisible());
}

void TestInstalledCards::listingIsBounded_data()
{
    QTest::addColumn<qint32>("count");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("noted");

    // Taken from the class, so the rows follow the limit if it changes.
    const qint32 bound = TSetupSupporter::MaxListedCards;
    QTest::newRow("exactly the bound lists every card without a note") << bound << true << false;
    QTest::newRow("one card past the bound is cut and noted") << bound + 1 << true << true;
    // With 2147483647 reported cards, a loop over the full count would not finish in reasonable
    // time, so the limit has to apply to the queries and not just to the display.
    QTest::newRow("the largest count a driver can report is cut and noted")
        << std::numeric_limits<qint32>::max() << true << true;
    QTest::newRow("a cut listing whose cards have no text still says no card was found")
        << std::numeric_limits<qint32>::max() << false << true;
}

void TestInstalledCards::listingIsBounded()
{
    QFETCH(qint32, count);
    QFETCH(bool, named);
    QFETCH(bool, noted);

    StandInDirectory driver;
    driver.setCardCount(count);
    m_supporter->setDriverLibrary(driver.binding());
    m_supporter->setOnGetCardString([this, named](QObject *, qint32 index) {
        m_asked << index;
        return named ? QStringLiteral("card %1").arg(index) : QString();
    });
    build();

    const qint32 bound = TSetupSupporter::MaxListedCards;
    QCOMPARE(m_asked.size(), bound);
    // Together with the size check this shows that the queries stop at the bound; the card at
    // index bound itself is not asked for.
    QCOMPARE(m_asked.last(), bound - 1);
    QStringList lines = m_supporter->PCIForm()->PCIMemo()->toPlainText().split('\n');
    const QString note = QStringLiteral("The driver reports %1 cards; only the first %2 are listed.").arg(count).arg(bound);
    // One comparison covers both directions: the note must be the last line when expected and must
    // not be there otherwise.
    QCOMPARE(lines.last() == note, noted);
    // With the note removed, the remaining lines are purely the listing, and the same checks fit
    // both the cut and the uncut case.
    if (noted)
        lines.removeLast();
    if (named) {
        QCOMPARE(lines.size(), bound);
        QCOMPARE(lines.first(), QStringLiteral("card 0"));
        QCOMPARE(lines.last(), QStringLiteral("card %1").arg(bound - 1));
        QCOMPARE(header(m_window.get()), QStringLiteral("TRX-7D Series Settings Program"));
    } else {
        QCOMPARE(lines, QStringList({"No Card Found"}));
        QCOMPARE(header(m_window.get()), QStringLiteral("No TRX-7D Series Card Found"));
    }
}

void TestInstalledCards::driverCannotBeBound_data()
{
    QTest::addColumn<bool>("lacking");

    QTest::newRow("no driver library anywhere") << false;
    QTest::newRow("a driver library that lacks one entry point") << true;
}

void TestInstalledCards::driverCannotBeBound()
{
    QFETCH(bool, lacking);

    // Both rows start from the library that lacks an entry point; the first row then deletes the
    // file, leaving nothing to bind.
    StandInDirectory driver(STANDIN_LACKING_LIBRARY);
    if (!lacking)
        driver.removeLibrary();
    m_supporter->setDriverLibrary(driver.binding());
    m_supporter->setOnGetCardString([this](QObject *, qint32 index) {
        m_asked << index;
        return QStringLiteral("card");
    });
    build();

    QVERIFY(!driver.binding()->DriverAvailable());
    QVERIFY(m_asked.isEmpty());
    // Asked only when the file exists. Zero proves that a library with some entry points missing
    // is not queried through those it does have.
    if (lacking)
        QCOMPARE(driver.countQueries(), 0);
    QCOMPARE(m_supporter->PCIForm()->PCIMemo()->toPlainText(),
             QStringLiteral("The driver library libQRNWDM.so is missing or incomplete, so the installed cards cannot "
                            "be listed. Install the card's driver and run this program again."));
    QCOMPARE(header(m_window.get()), QStringLiteral("TRX-7D Series Driver Not Found"));
    QVERIFY(m_supporter->PCIForm()->isVisible());
    // The entry is added even without a driver, so the message can be opened again after the
    // window is closed.
    QCOMPARE(m_fileMenu->actions().first()->objectName(), QStringLiteral("DisplayPCI"));
}

void TestInstalledCards::closedWindowComesBackUnchanged_data()
{
    QTest::addColumn<bool>("escape");

    QTest::newRow("closed with its Close button") << false;
    QTest::newRow("closed with Escape") << true;
}

void TestInstalledCards::closedWindowComesBackUnchanged()
{
    QFETCH(bool, escape);

    StandInDirectory driver;
    driver.setCardCount(1);
    m_supporter->setDriverLibrary(driver.binding());
    m_supporter->setOnGetCardString([](QObject *, qint32) { return QStringLiteral("TRX-7D at 0xE000"); });
    build();

    TPCIForm *cards = m_supporter->PCIForm();
    // Simulated input needs a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(cards));
    // The key goes to the memo, not to the form, so this also shows that the read-only text field
    // does not keep Escape for itself.
    if (escape)
        QTest::keyClick(cards->PCIMemo(), Qt::Key_Escape);
    else
        QTest::mouseClick(cards->CloseButton(), Qt::LeftButton);
    QVERIFY(!cards->isVisible());

    // The first action is the display entry, since it is inserted above the existing ones.
    m_fileMenu->actions().first()->trigger();
    QVERIFY(cards->isVisible());
    // The same pointer and a query count still at 1 show that closing hides the window and the
    // entry shows it again, without a rebuild or a new question to the driver.
    QCOMPARE(m_supporter->PCIForm(), cards);
    QCOMPARE(cards->PCIMemo()->toPlainText(), QStringLiteral("TRX-7D at 0xE000"));
    QCOMPARE(driver.countQueries(), 1);
}

void TestInstalledCards::noFileMenuMeansNoEntry_data()
{
    QTest::addColumn<QString>("caption");

    // A null string selects the case without a menu bar; the other captions are not null, and the
    // test body tells them apart with isNull().
    QTest::newRow("a main window without a menu bar") << QString();
    QTest::newRow("File without its ampersand") << "File";
    QTest::newRow("the caption in another case") << "&file";
}

void TestInstalledCards::noFileMenuMeansNoEntry()
{
    QFETCH(QString, caption);

    if (caption.isNull()) {
        // Taking the menu bar away takes its menus with it, so the pointer is cleared and the
        // later menu check is skipped.
        m_window->setMenuWidget(nullptr);
        m_fileMenu = nullptr;
    } else {
        m_fileMenu->setTitle(caption);
    }
    StandInDirectory driver;
    driver.setCardCount(1);
    m_supporter->setDriverLibrary(driver.binding());
    m_supporter->setOnGetCardString([](QObject *, qint32) { return QStringLiteral("card"); });
    build();

    // The whole window is searched, so an entry placed in another menu, such as Help, would be
    // found as well.
    QVERIFY(!m_window->findChild<QAction *>(QStringLiteral("DisplayPCI")));
    if (m_fileMenu)
        QCOMPARE(menuEntries(m_fileMenu), QStringList({"Exit2=&Exit"}));
    QVERIFY(m_supporter->PCIForm()->isVisible());
    QCOMPARE(m_supporter->PCIForm()->PCIMemo()->toPlainText(), QStringLiteral("card"));
}

void TestInstalledCards::withoutCardStringHandlerNothingIsBuilt()
{
    // No card count is set here, because doing so would load the library and spoil the isLoaded()
    // check below.
    StandInDirectory driver;
    m_supporter->setDriverLibrary(driver.binding());
    build();

    QVERIFY(!m_supporter->PCIForm());
    QVERIFY(!m_window->findChild<TPCIForm *>());
    QCOMPARE(menuEntries(m_fileMenu), QStringList({"Exit2=&Exit"}));
    // The loader is asked before DriverAvailable() is called, so the answer cannot be a side
    // effect of that call.
    QVERIFY(!driver.isLoaded());
    QVERIFY(!driver.binding()->DriverAvailable());
    QCOMPARE(header(m_window.get()), QStringLiteral("TRX-7D Series Settings Program"));
    QVERIFY(!m_supporter->HelpForm()->HelpRich()->toPlainText().contains(QStringLiteral("To see a list of ")));
}

// The tests use widgets, so the generated main() has to create an application object. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestInstalledCards)
#include "tst_installedcards.moc"

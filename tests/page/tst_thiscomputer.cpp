#include "BeforeInstall.h"
#include "StandardPcMap.h"
#include "ThisComputer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace ThisComputer;

// What Linux lists, read from a folder of sample files that stands in for /proc: never the
// machine's own.
class TestThisComputer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rootFromTheEnvironment();
    void missingOrUnreadableFilesGiveNothing();
    void addressUses_data();
    void addressUses();
    void irqUsers_data();
    void irqUsers();
    void notesNameTheUserAndSayWhatTheListingIs();

private:
    Listing sample;
};

void TestThisComputer::initTestCase()
{
    sample = read(QStringLiteral(SETUP_PROC_SAMPLES));
    QVERIFY(!sample.claims.isEmpty());
    QVERIFY(!sample.handlers.isEmpty());
}

void TestThisComputer::rootFromTheEnvironment()
{
    const QByteArray kept = qgetenv(RootVariable);
    qputenv(RootVariable, "/somewhere/else");
#ifdef Q_OS_LINUX
    QCOMPARE(root(), QStringLiteral("/somewhere/else"));
    qunsetenv(RootVariable);
    QCOMPARE(root(), QStringLiteral("/proc"));
#else
    // Other systems have no such files: nothing is read, whatever the variable names.
    QCOMPARE(root(), QString());
    qunsetenv(RootVariable);
#endif
    if (!kept.isNull())
        qputenv(RootVariable, kept);
}

void TestThisComputer::missingOrUnreadableFilesGiveNothing()
{
    QVERIFY(read(QString()).isEmpty());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(read(folder.path()).isEmpty());
    QVERIFY(read(folder.filePath(QStringLiteral("missing"))).isEmpty());
    // Not regular files: folders in their place are not read.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ioports")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("interrupts")));
    QVERIFY(read(folder.path()).isEmpty());
    QCOMPARE(BeforeInstall::addressNotes(0x300, read(folder.path())), StandardPcMap::addressNotes(0x300));
    // What Linux shows a user other than root: every range as 0000-0000.
    const Listing unprivileged = parse(QStringLiteral("0000-0000 : PCI Bus 0000:00\n  0000-0000 : eth1\n"), {});
    QCOMPARE(unprivileged.claims.size(), 2);
    QCOMPARE(ThisComputer::addressUses(unprivileged, 0x300, 0x307), QStringList{});
}

void TestThisComputer::addressUses_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<QStringList>("uses");

    QTest::newRow("a network card at 300") << 0x300 << QStringList{QStringLiteral("0300-031f is used by eth1")};
    QTest::newRow("its last block") << 0x318 << QStringList{QStringLiteral("0300-031f is used by eth1")};
    QTest::newRow("COM2") << 0x2F8 << QStringList{QStringLiteral("02f8-02ff is used by serial")};
    QTest::newRow("a printer port shorter than the block")
        << 0x378 << QStringList{QStringLiteral("0378-037a is used by parport0")};
    QTest::newRow("a disk controller by its driver, not its PCI function")
        << 0x1F0 << QStringList{QStringLiteral("01f0-01f7 is used by ata_piix")};
    QTest::newRow("one address of the block taken")
        << 0x3F0 << QStringList{QStringLiteral("03f6-03f6 is used by ata_piix")};
    QTest::newRow("a free address, inside the PCI bus's window only") << 0x280 << QStringList{};
    QTest::newRow("the block just below a claim") << 0x2F0 << QStringList{};
}

void TestThisComputer::addressUses()
{
    QFETCH(int, base);
    QFETCH(QStringList, uses);

    QCOMPARE(ThisComputer::addressUses(sample, base, base + 7), uses);
}

void TestThisComputer::irqUsers_data()
{
    QTest::addColumn<QString>("interrupts");
    QTest::addColumn<int>("irq");
    QTest::addColumn<QString>("users");

    const QString file = QStringLiteral("file");
    QTest::newRow("a serial port") << file << 4 << QStringLiteral("ttyS0");
    QTest::newRow("two drivers sharing it") << file << 11 << QStringLiteral("uhci_hcd:usb1, ehci_hcd:usb2");
    QTest::newRow("a listed interrupt without a driver") << file << 6 << QString();
    QTest::newRow("an interrupt the file does not list") << file << 5 << QString();
    QTest::newRow("the number of a processor count is no interrupt") << file << 36 << QString();
    QTest::newRow("an older kernel's one column for the controller")
        << QStringLiteral("           CPU0\n  7:        123    XT-PIC-XT-PIC  parport0\n") << 7
        << QStringLiteral("parport0");
    QTest::newRow("a line cut short") << QStringLiteral("  7:") << 7 << QString();
}

void TestThisComputer::irqUsers()
{
    QFETCH(QString, interrupts);
    QFETCH(int, irq);
    QFETCH(QString, users);

    QCOMPARE(ThisComputer::irqUsers(interrupts == QLatin1String("file") ? sample : parse({}, interrupts), irq), users);
}

void TestThisComputer::notesNameTheUserAndSayWhatTheListingIs()
{
    QCOMPARE(ThisComputer::addressNotes(sample, 0x300),
             QStringList{QStringLiteral("On this computer 0300-031f is used by eth1.")});
    QCOMPARE(ThisComputer::irqNotes(sample, 7),
             QStringList{QStringLiteral("On this computer IRQ 7 is used by parport0.")});
    QCOMPARE(ThisComputer::irqNotes(sample, 2),
             QStringList{QStringLiteral("On this computer IRQ 9 (where the card's IRQ 2 arrives) is used by acpi.")});
    QCOMPARE(ThisComputer::irqNotes(sample, 0), QStringList{});
    QVERIFY(caveat().contains(QLatin1String("the computer this program runs on")));
    QVERIFY(caveat().contains(QLatin1String("without a driver")));

    // The popups' notes: the map's, this computer's, and what it cannot show.
    QCOMPARE(BeforeInstall::addressNotes(0x300, sample),
             StandardPcMap::addressNotes(0x300) + ThisComputer::addressNotes(sample, 0x300) + QStringList{caveat()});
    QCOMPARE(BeforeInstall::addressNotes(0x280, sample), QStringList{});
    // The sheet's list: each note once, the caveat once and last.
    QCOMPARE(BeforeInstall::notes(0x300, {7, 4}, sample),
             StandardPcMap::addressNotes(0x300) + StandardPcMap::irqNotes(7) + StandardPcMap::irqNotes(4) +
                 ThisComputer::addressNotes(sample, 0x300) + ThisComputer::irqNotes(sample, 7) +
                 ThisComputer::irqNotes(sample, 4) + QStringList{caveat()});
}

QTEST_APPLESS_MAIN(TestThisComputer)
#include "tst_thiscomputer.moc"

/*
 * Tests how LibrarySearch builds its list of directories and looks a file up in it. The parts are
 * checked one by one: splitting a search path, reading a loader configuration with its includes,
 * and finding a file in an ordered list. The last test checks the combined list for the running
 * process. Configuration and library files are written into temporary directories, so those tests
 * do not depend on the machine's own setup.
 */
#include "LibrarySearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reports failure for a short write as well as for a file that cannot be opened. The file is
// closed on return, so its content is flushed before the code under test reads it.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class TestLibrarySearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyAbsoluteEntriesAreSearched_data();
    void onlyAbsoluteEntriesAreSearched();
    void configurationIsFollowedThroughItsIncludes();
    void includeLoopsEnd();
    void firstDirectoryHoldingTheFileWins();
    void searchNeverNamesTheCurrentDirectory();
};

void TestLibrarySearch::onlyAbsoluteEntriesAreSearched_data()
{
    QTest::addColumn<QString>("searchPath");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("an unset path gives nothing") << QString() << QStringList();
    // The system loader takes an empty entry as the current directory, so keeping the empty piece
    // after the colon would search wherever the program happens to be started.
    QTest::newRow("a trailing empty entry is dropped") << "/usr/local/lib:" << QStringList({"/usr/local/lib"});
    QTest::newRow("leading and doubled empty entries are dropped")
        << ":/opt/a::/opt/b" << QStringList({"/opt/a", "/opt/b"});
    QTest::newRow("a lone colon names no directory") << ":" << QStringList();
    QTest::newRow("dot and relative entries are dropped")
        << ".:lib:./x:../y:/opt/c" << QStringList({"/opt/c"});
    // These entries do not begin with a slash, so they count as relative; they are dropped, not
    // expanded.
    QTest::newRow("loader tokens are dropped") << "$ORIGIN:$ORIGIN/lib:/opt/d" << QStringList({"/opt/d"});
}

void TestLibrarySearch::onlyAbsoluteEntriesAreSearched()
{
    QFETCH(QString, searchPath);
    QFETCH(QStringList, entries);

    QCOMPARE(LibrarySearch::absoluteEntries(searchPath), entries);
}

void TestLibrarySearch::configurationIsFollowedThroughItsIncludes()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("conf.d")));
    // Covers comments on their own line and after a directory, a blank line, a relative entry to
    // be dropped and a comma as separator. The include pattern is relative and must be resolved
    // against the directory of this file, not the current one.
    QVERIFY(writeFile(root.filePath(QStringLiteral("ld.so.conf")),
                      "# the system's list\n"
                      "/first/lib   # a comment after a directory\n"
                      "include conf.d/*.conf\n"
                      "relative/lib\n"
                      "\n"
                      "/last/lib,/after/comma\n"));
    // Included files are read in the order of their names.
    QVERIFY(writeFile(root.filePath(QStringLiteral("conf.d/b.conf")), "/from/b\n"));
    // Written after b.conf, so reading in order of creation would give the wrong result. The tab
    // separates two directories on one line.
    QVERIFY(writeFile(root.filePath(QStringLiteral("conf.d/a.conf")), "/from/a\t/from/a2\n"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("conf.d/skipped.txt")), "/not/included\n"));

    // Included directories stand where the include line stood, between /first/lib and /last/lib,
    // because the order decides which library is found first.
    QCOMPARE(LibrarySearch::configuredDirectories(root.filePath(QStringLiteral("ld.so.conf"))),
             QStringList({"/first/lib", "/from/a", "/from/a2", "/from/b", "/last/lib", "/after/comma"}));
    QCOMPARE(LibrarySearch::configuredDirectories(root.filePath(QStringLiteral("missing.conf"))), QStringList());
}

void TestLibrarySearch::includeLoopsEnd()
{
    QTemporaryDir root;
    const QString first = root.filePath(QStringLiteral("first.conf"));
    QVERIFY(writeFile(first, "/one\ninclude second.conf\n"));
    // The way back is an absolute path while the way out was relative, so the loop must be
    // recognised although the two files are named differently.
    QVERIFY(writeFile(root.filePath(QStringLiteral("second.conf")), "/two\ninclude " + first.toUtf8() + "\n"));

    QCOMPARE(LibrarySearch::configuredDirectories(first), QStringList({"/one", "/two"}));
}

void TestLibrarySearch::firstDirectoryHoldingTheFileWins()
{
    QTemporaryDir root;
    QDir dir(root.path());
    for (const char *name : {"empty", "holds", "also"})
        QVERIFY(dir.mkdir(QString::fromLatin1(name)));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("holds/libX.so")), "x"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("also/libX.so")), "x"));
    // A directory of the library's name is no library.
    QVERIFY(dir.mkpath(QStringLiteral("empty/libX.so")));

    const QStringList search{dir.filePath(QStringLiteral("empty")), dir.filePath(QStringLiteral("holds")),
                             dir.filePath(QStringLiteral("also"))};
    // Two directories hold the file, so the result shows that list order decides; the first entry
    // is passed over because its libX.so is a directory.
    QCOMPARE(LibrarySearch::find(QStringLiteral("libX.so"), search), dir.filePath(QStringLiteral("holds/libX.so")));
    QCOMPARE(LibrarySearch::find(QStringLiteral("libY.so"), search), QString());
}

void TestLibrarySearch::searchNeverNamesTheCurrentDirectory()
{
    // Run once more by a test entry whose LD_LIBRARY_PATH holds empty and relative entries.
    const QStringList search = LibrarySearch::directories();
    // Without this check an empty list would pass the loop below without testing anything.
    QVERIFY(!search.isEmpty());
    for (const QString &directory : search)
        QVERIFY2(QDir::isAbsolutePath(directory), qPrintable(directory));
    QVERIFY(search.contains(QStringLiteral("/usr/lib")));
}

QTEST_GUILESS_MAIN(TestLibrarySearch)
#include "tst_librarysearch.moc"

#include "DriverLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

namespace {

using SetNumCards = void (*)(qint32);

// The maker's list, written out here on its own so that a slip in the binding's copy shows.
const char *const documentedNames[] = {
    "GetNumCards",
    "QueryCardInfo",
    "QueryBARBase",
    "WaitForIRQ",
    "COSWaitForIRQ",
    "WDGHandleIRQ",
    "AbortRequest",
    "CloseCard",
    "WDGInit",
    "WDGSetTimeout",
    "WDGSetResetDuration",
    "WDGPet",
    "WDGReadTemp",
    "WDGReadStatus",
    "WDGStart",
    "WDGStop",
    "EmergencyReboot",
    "InPortB",
    "OutPortB",
    "InPort",
    "OutPort",
    "InPortL",
    "OutPortL",
    "InPortDWord",
    "OutPortDWord",
    "RelInPortB",
    "RelOutPortB",
    "RelInPort",
    "RelOutPort",
    "RelInPortL",
    "RelOutPortL",
    "RelInPortDWord",
    "RelOutPortDWord",
};

QString copyInto(const QTemporaryDir &dir, const char *builtLibrary)
{
    const QString path = dir.filePath(DriverLibrary::FileName());
    if (!QFile::copy(QString::fromUtf8(builtLibrary), path))
        return QString();
    return path;
}

// The file the system loader mapped a resolved address from.
QString loadedFrom(QFunctionPointer address)
{
    Dl_info info{};
    // dladdr returns zero for an address outside every loaded object. The empty result then
    // differs from the real path the callers compare with. Canonical paths are compared because
    // the temporary directory may be reached through a symbolic link.
    if (!address || !dladdr(reinterpret_cast<void *>(address), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
}

void setCardCount(const QString &libraryPath, qint32 count)
{
    // The loader maps a given file once per process, so this resolves into the same instance the
    // binding uses and the count set here is the one it reports. The library stays loaded after
    // the call, which keeps the count even when it is set before the binding loads.
    auto set = reinterpret_cast<SetNumCards>(QLibrary::resolve(libraryPath, "StandInSetNumCards"));
    // A failure here returns from this helper alone: it is recorded against the running test, but
    // the caller carries on.
    QVERIFY(set);
    set(count);
}

} // namespace

class TestDriverLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileNameOnThisPlatform();
    void bindsEveryNameInOrder();
    void oneMissingNameMeansUnavailable();
    void failedBindIsRetriedFromScratch();
    void boundLibraryIsKept();
    void programDirectoryComesFirst();
    void currentDirectoryIsNeverSearched();
    void bareNameUsesTheSystemSearch();
};

void TestDriverLibrary::fileNameOnThisPlatform()
{
    QCOMPARE(DriverLibrary::FileName(), QStringLiteral("libQRNWDM.so"));
    QCOMPARE(DriverLibrary::EntryPointCount, std::size(documentedNames));
}

void TestDriverLibrary::bindsEveryNameInOrder()
{
    QTemporaryDir dir;
    const QString path = copyInto(dir, STANDIN_LIBRARY);
    QVERIFY(!path.isEmpty());
    DriverLibrary binding(dir.path());
    QVERIFY(!binding.DriverAvailable());
    QCOMPARE(binding.GetNumCards(), 0);

    binding.LoadDriverLibrary();
    QVERIFY(binding.DriverAvailable());
    for (std::size_t index = 0; index < std::size(documentedNames); ++index) {
        QVERIFY2(binding.EntryPoint(index) == QLibrary::resolve(path, documentedNames[index]), documentedNames[index]);
    }

    setCardCount(path, 3);
    QCOMPARE(binding.GetNumCards(), 3);
    setCardCount(path, -2);
    QCOMPARE(binding.GetNumCards(), -2);
}

void TestDriverLibrary::oneMissingNameMeansUnavailable()
{
    QTemporaryDir dir;
    const QString path = copyInto(dir, STANDIN_LACKING_LIBRARY);
    QVERIFY(!path.isEmpty());
    setCardCount(path, 4);
    DriverLibrary binding(dir.path());
    binding.LoadDriverLibrary();

    QVERIFY(!binding.DriverAvailable());
    QCOMPARE(binding.GetNumCards(), 0);
    const std::size_t last = DriverLibrary::EntryPointCount - 1;
    QVERIFY(!binding.EntryPoint(last));
    for (std::size_t index = 0; index < last; ++index)
        QVERIFY2(binding.EntryPoint(index), DriverLibrary::EntryPointNames[index]);

    // Asking again resolves everything again, with the same outcome.
    binding.LoadDriverLibrary();
    QVERIFY(!binding.DriverAvailable());
    QVERIFY(binding.EntryPoint(0));
}

void TestDriverLibrary::failedBindIsRetriedFromScratch()
{
    QTemporaryDir dir;
    DriverLibrary binding(dir.path());
    binding.LoadDriverLibrary();
    QVERIFY(!binding.DriverAvailable());
    QVERIFY(!binding.EntryPoint(0));

    // The driver is installed while the program runs.
    const QString path = copyInto(dir, STANDIN_LIBRARY);
    QVERIFY(!path.isEmpty());
    setCardCount(path, 2);
    binding.LoadDriverLibrary();
    QVERIFY(binding.DriverAvailable());
    QCOMPARE(binding.GetNumCards(), 2);
    QCOMPARE(loadedFrom(binding.EntryPoint(0)), QFileInfo(path).canonicalFilePath());
}

void TestDriverLibrary::boundLibraryIsKept()
{
    QTemporaryDir dir;
    const QString path = copyInto(dir, STANDIN_LIBRARY);
    QVERIFY(!path.isEmpty());
    setCardCount(path, 5);
    DriverLibrary binding(dir.path());
    binding.LoadDriverLibrary();
    QVERIFY(binding.DriverAvailable());
    const QFunctionPointer count = binding.EntryPoint(0);

    // Once bound, a second call returns at once: the file can even be gone.
    QVERIFY(QFile::remove(path));
    binding.LoadDriverLibrary();
    QVERIFY(binding.DriverAvailable());
    QVERIFY(binding.EntryPoint(0) == count);
    QCOMPARE(binding.GetNumCards(), 5);
}

void TestDriverLibrary::programDirectoryComesFirst()
{
    // The build puts a copy of the stand-in beside this test's executable.
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(DriverLibrary::FileName());
    QVERIFY2(QFile::exists(besideProgram), qPrintable(besideProgram));
    setCardCount(besideProgram, 7);

    DriverLibrary &binding = DriverLibrary::Process();
    QCOMPARE(&binding, &DriverLibrary::Process());
    binding.LoadDriverLibrary();
    QVERIFY(binding.DriverAvailable());
    QCOMPARE(binding.GetNumCards(), 7);
    QCOMPARE(loadedFrom(binding.EntryPoint(0)), QFileInfo(besideProgram).canonicalFilePath());
}

void TestDriverLibrary::currentDirectoryIsNeverSearched()
{
    QTemporaryDir emptyProgramDir;
    QTemporaryDir working;
    QVERIFY(!copyInto(working, STANDIN_LIBRARY).isEmpty());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));

    DriverLibrary binding(emptyProgramDir.path());
    binding.LoadDriverLibrary();
    const bool available = binding.DriverAvailable();
    QDir::setCurrent(previous);
    QVERIFY(!available);
}

void TestDriverLibrary::bareNameUsesTheSystemSearch()
{
    // Run by its own test entry, which puts a stand-in on the loader's search path.
    const QString searchDir = qEnvironmentVariable("SETUP_SYSTEM_LIBDIR");
    if (searchDir.isEmpty())
        QSKIP("needs the stand-in on the system's library search path (test tst_driverlibrary_systemsearch)");

    QTemporaryDir emptyProgramDir;
    DriverLibrary binding(emptyProgramDir.path());
    binding.LoadDriverLibrary();
    QVERIFY(binding.DriverAvailable());
    QCOMPARE(loadedFrom(binding.EntryPoint(0)),
             QFileInfo(QDir(searchDir).absoluteFilePath(DriverLibrary::FileName())).canonicalFilePath());
}

QTEST_GUILESS_MAIN(TestDriverLibrary)
#include "tst_driverlibrary.moc"

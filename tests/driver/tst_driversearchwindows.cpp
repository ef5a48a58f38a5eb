#include "DriverLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

namespace {

using SetNumCards = void (*)(qint32);

// The folder of the driver library mapped into this process, or an empty string when none is.
QString loadedDriverFolder()
{
    const HMODULE module = GetModuleHandleW(L"QRNWDM.dll");
    if (!module)
        return QString();
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    return QFileInfo(QString::fromWCharArray(path, int(length))).absolutePath();
}

} // namespace

// Windows' normal search for a bare library name looks into the current folder and every PATH folder,
// which others can write to. A stand-in planted in either is never loaded; one beside the program is.
// The order matters: a library once mapped stays mapped for the life of the process.
class TestDriverSearchWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void plantedFolderIsNeverSearched_data();
    void plantedFolderIsNeverSearched();
    void besideTheProgramIsLoaded();

private:
    QString besideProgram() const
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(DriverLibrary::FileName());
    }

    QString standIn;
    QTemporaryDir planted;
    QByteArray path = qgetenv("PATH");
};

void TestDriverSearchWindows::initTestCase()
{
    QFile::remove(besideProgram());
    QVERIFY(!QFile::exists(besideProgram()));
    // Named with its drive while the current folder is still on it.
    standIn = QFileInfo(QStringLiteral(STANDIN_LIBRARY)).absoluteFilePath();
    QVERIFY(planted.isValid());
    QVERIFY(QFile::copy(standIn, planted.filePath(DriverLibrary::FileName())));
}

void TestDriverSearchWindows::plantedFolderIsNeverSearched_data()
{
    QTest::addColumn<bool>("current");
    QTest::newRow("the current folder") << true;
    QTest::newRow("a folder on PATH") << false;
}

void TestDriverSearchWindows::plantedFolderIsNeverSearched()
{
    QFETCH(bool, current);
    const QString folder = QDir::toNativeSeparators(planted.path());
    if (current)
        QVERIFY(QDir::setCurrent(folder));
    else
        qputenv("PATH", folder.toLocal8Bit() + ';' + path);
    const auto restore = qScopeGuard([this] {
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        qputenv("PATH", path);
    });
    // The loader's normal search would take it.
    QVERIFY(SearchPathW(nullptr, L"QRNWDM.dll", nullptr, 0, nullptr, nullptr) > 0);

    DriverLibrary binding{QString()};
    binding.LoadDriverLibrary();
    QVERIFY(!binding.DriverAvailable());
    QCOMPARE(loadedDriverFolder(), QString());
}

void TestDriverSearchWindows::besideTheProgramIsLoaded()
{
    QVERIFY(QFile::copy(standIn, besideProgram()));
    DriverLibrary binding{QString()};
    binding.LoadDriverLibrary();
    QVERIFY(binding.DriverAvailable());
    QCOMPARE(loadedDriverFolder(), QCoreApplication::applicationDirPath());
    const auto setNumCards = reinterpret_cast<SetNumCards>(
        reinterpret_cast<QFunctionPointer>(GetProcAddress(GetModuleHandleW(L"QRNWDM.dll"), "StandInSetNumCards")));
    QVERIFY(setNumCards);
    setNumCards(3);
    QCOMPARE(binding.GetNumCards(), 3);
}

QTEST_GUILESS_MAIN(TestDriverSearchWindows)
#include "tst_driversearchwindows.moc"

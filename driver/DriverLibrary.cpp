#include "DriverLibrary.h"

#include "LibrarySearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <algorithm>

namespace {

using GetNumCardsFunction = qint32 (*)();

} // namespace

QString DriverLibrary::FileName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("QRNWDM.dll");
#elif defined(Q_OS_DARWIN)
    return QStringLiteral("libQRNWDM.dylib");
#else
    return QStringLiteral("libQRNWDM.so");
#endif
}

DriverLibrary::DriverLibrary(QString programDirectory) : m_programDirectory(std::move(programDirectory)) {}

DriverLibrary &DriverLibrary::Process()
{
    static DriverLibrary binding(QCoreApplication::applicationDirPath());
    return binding;
}

void DriverLibrary::LoadDriverLibrary()
{
    if (m_available)
        return;

    // The QLibrary object goes out of scope below without unloading: Qt keeps the library
    // mapped, so the resolved addresses stay valid for the life of the process.
    QLibrary library;
    if (!m_programDirectory.isEmpty()) {
        library.setFileName(QDir(m_programDirectory).absoluteFilePath(FileName()));
        library.load();
    }
    if (!library.isLoaded()) {
        // A library planted in the current directory must never be run in place of the driver.
#ifdef Q_OS_WIN
        // Takes the current directory out of the search a bare file name starts.
        SetDllDirectoryW(L"");
        library.setFileName(FileName());
#else
        // The loader's own search reads an empty or relative LD_LIBRARY_PATH entry as the
        // current directory, so the same search is made here over absolute directories only
        // and the library loaded by its full path.
        const QString found = LibrarySearch::find(FileName(), LibrarySearch::directories());
        if (found.isEmpty())
            return;
        library.setFileName(found);
#endif
        if (!library.load())
            return;
    }

    for (std::size_t index = 0; index < EntryPointCount; ++index)
        m_entryPoints[index] = library.resolve(EntryPointNames[index]);
    m_available = std::all_of(m_entryPoints.begin(), m_entryPoints.end(),
                              [](QFunctionPointer entry) { return entry != nullptr; });
}

qint32 DriverLibrary::GetNumCards() const
{
    if (!m_available)
        return 0;
    return reinterpret_cast<GetNumCardsFunction>(m_entryPoints[0])();
}

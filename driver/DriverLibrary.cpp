#include "DriverLibrary.h"

#include "DriverLoading.h"

#include <QCoreApplication>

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

    if (!DriverLoading::load(m_programDirectory, FileName(), EntryPointNames.data(), m_entryPoints.data(),
                             EntryPointCount))
        return;
    m_available = std::all_of(m_entryPoints.begin(), m_entryPoints.end(),
                              [](QFunctionPointer entry) { return entry != nullptr; });
}

qint32 DriverLibrary::GetNumCards() const
{
    if (!m_available)
        return 0;
    return reinterpret_cast<GetNumCardsFunction>(m_entryPoints[0])();
}

#include "DriverLoading.h"

#include <QDir>

#include <windows.h>

namespace DriverLoading {

namespace {

HMODULE loadFrom(const QString &path, DWORD searchFlags)
{
    return LoadLibraryExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()), nullptr, searchFlags);
}

} // namespace

bool load(const QString &programDirectory, const QString &fileName, const char *const *names,
          QFunctionPointer *entryPoints, std::size_t count)
{
    // Windows' normal search for a bare name goes through the current folder and every PATH folder.
    // Only the program's own folder and the system folder are searched here, for the library and for
    // whatever it loads in turn. The library is never freed.
    HMODULE library = nullptr;
    if (!programDirectory.isEmpty())
        library = loadFrom(QDir(programDirectory).absoluteFilePath(fileName),
                           LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        library = loadFrom(fileName, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        return false;
    for (std::size_t index = 0; index < count; ++index)
        entryPoints[index] = reinterpret_cast<QFunctionPointer>(GetProcAddress(library, names[index]));
    return true;
}

} // namespace DriverLoading

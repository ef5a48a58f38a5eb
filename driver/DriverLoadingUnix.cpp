#include "DriverLoading.h"

#include "LibrarySearch.h"

#include <QDir>
#include <QLibrary>

namespace DriverLoading {

bool load(const QString &programDirectory, const QString &fileName, const char *const *names,
          QFunctionPointer *entryPoints, std::size_t count)
{
    // The QLibrary object goes out of scope below without unloading: Qt keeps the library
    // mapped, so the resolved addresses stay valid for the life of the process.
    QLibrary library;
    if (!programDirectory.isEmpty()) {
        library.setFileName(QDir(programDirectory).absoluteFilePath(fileName));
        library.load();
    }
    if (!library.isLoaded()) {
        // The loader's own search reads an empty or relative LD_LIBRARY_PATH entry as the
        // current directory, so the same search is made here over absolute directories only
        // and the library loaded by its full path.
        const QString found = LibrarySearch::find(fileName, LibrarySearch::directories());
        if (found.isEmpty())
            return false;
        library.setFileName(found);
        if (!library.load())
            return false;
    }
    for (std::size_t index = 0; index < count; ++index)
        entryPoints[index] = library.resolve(names[index]);
    return true;
}

} // namespace DriverLoading

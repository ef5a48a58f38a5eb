#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>

// Maps the driver library into the process by this platform's rules (DriverLoadingUnix.cpp,
// DriverLoadingWindows.cpp) and finds its entry points. A library planted where the program was
// started from, or in any folder that others may write to, must never be run in place of the driver.
namespace DriverLoading {

// Loads `fileName` from `programDirectory` when one is given, else or failing that from the places
// this platform trusts, and resolves `names` (`count` of them) into `entryPoints`, null for a name
// the library lacks. False, with `entryPoints` untouched, when no library could be loaded. A loaded
// library stays mapped for the life of the process.
bool load(const QString &programDirectory, const QString &fileName, const char *const *names,
          QFunctionPointer *entryPoints, std::size_t count);

} // namespace DriverLoading

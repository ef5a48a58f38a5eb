#pragma once

#include <QString>
#include <QStringList>

// Finds a shared library by its bare file name the way the system loader would, but only in
// absolute directories. The loader itself reads an empty or relative entry of LD_LIBRARY_PATH
// as the current directory (or one below it), so a library planted wherever the program was
// started from would be mapped, and its constructors run, before anyone could check it.
namespace LibrarySearch {

// The absolute entries of a colon-separated search path, in order; empty and relative entries
// (including those that start with a loader token such as $ORIGIN) are dropped.
QStringList absoluteEntries(const QString &searchPath);

// The absolute directories a loader configuration file names, in order, following its
// `include` lines (a pattern in the last path component, relative to the including file's
// directory unless absolute). A file already read is not read again.
QStringList configuredDirectories(const QString &configFile);

// LD_LIBRARY_PATH's absolute entries, then the directories of the system's loader
// configuration, then the directories the loader always trusts.
QStringList directories();

// The absolute path of the first file `fileName` in `searchDirectories`, or an empty string.
QString find(const QString &fileName, const QStringList &searchDirectories);

} // namespace LibrarySearch

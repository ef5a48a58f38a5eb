/*
 * Turns the loader's search settings into an ordered list of absolute directories and looks for a
 * file in them. Entries from the environment and from configuration files pass through one filter,
 * appendAbsolute, which keeps their order and any duplicates. Nothing is cached between calls.
 */
#include "LibrarySearch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace LibrarySearch {

namespace {

// ldconfig builds the loader's cache from this file and these directories.
const QString SystemConfiguration = QStringLiteral("/etc/ld.so.conf");
const QStringList TrustedDirectories{QStringLiteral("/lib"), QStringLiteral("/usr/lib"), QStringLiteral("/lib64"),
                                     QStringLiteral("/usr/lib64")};

// Qt also counts paths starting with a colon as absolute (its resources), but both callers split
// at colons, so no such entry arrives here.
void appendAbsolute(QStringList &into, const QStringList &entries)
{
    for (const QString &entry : entries) {
        if (QDir::isAbsolutePath(entry))
            into << entry;
    }
}

QStringList includedFiles(const QString &pattern, const QString &includingDirectory)
{
    const QFileInfo where(QDir(includingDirectory).filePath(pattern));
    const QDir directory = where.dir();
    QStringList files;
    for (const QString &name : directory.entryList({where.fileName()}, QDir::Files, QDir::Name))
        files << directory.filePath(name);
    return files;
}

// Included files are read at the point of their include line, so their directories come before
// those of later lines. A missing or unreadable file adds nothing.
void readConfiguration(const QString &configFile, QStringList &into, QSet<QString> &read)
{
    const QString canonical = QFileInfo(configFile).canonicalFilePath();
    if (canonical.isEmpty() || read.contains(canonical))
        return;
    // Recorded before its lines are read, so files that include each other end the recursion.
    read.insert(canonical);

    QFile file(canonical);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    static const QRegularExpression separators(QStringLiteral("[\\s,:]+"));
    const QString directory = QFileInfo(canonical).path();
    while (!file.atEnd()) {
        QString line = QString::fromLocal8Bit(file.readLine());
        if (const qsizetype comment = line.indexOf(u'#'); comment >= 0)
            line.truncate(comment);
        line = line.trimmed();
        // The space test keeps a longer word that merely begins with "include" from counting as
        // the directive.
        if (line.startsWith(QLatin1String("include")) && line.size() > 7 && line.at(7).isSpace()) {
            for (const QString &pattern : line.mid(8).split(separators, Qt::SkipEmptyParts)) {
                for (const QString &included : includedFiles(pattern, directory))
                    readConfiguration(included, into, read);
            }
        } else if (!line.startsWith(QLatin1String("hwcap"))) {
            appendAbsolute(into, line.split(separators, Qt::SkipEmptyParts));
        }
    }
}

} // namespace

// For example, ":/opt/a::lib:/opt/b" gives /opt/a and /opt/b.
QStringList absoluteEntries(const QString &searchPath)
{
    QStringList entries;
    appendAbsolute(entries, searchPath.split(u':', Qt::SkipEmptyParts));
    return entries;
}

QStringList configuredDirectories(const QString &configFile)
{
    QStringList directories;
    QSet<QString> read;
    readConfiguration(configFile, directories, read);
    return directories;
}

QStringList directories()
{
    // An unset variable reads as an empty string and adds no entries.
    QStringList search = absoluteEntries(qEnvironmentVariable("LD_LIBRARY_PATH"));
    search << configuredDirectories(SystemConfiguration) << TrustedDirectories;
    return search;
}

// The result is absolute only if the given directories are. Symbolic links to files count, while a
// folder of that name is passed over.
QString find(const QString &fileName, const QStringList &searchDirectories)
{
    for (const QString &directory : searchDirectories) {
        const QFileInfo candidate(QDir(directory).filePath(fileName));
        if (candidate.isFile())
            return candidate.filePath();
    }
    return QString();
}

} // namespace LibrarySearch

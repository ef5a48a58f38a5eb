#include "SheetFile.h"

#include "SetupSheet.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

QString failure(const QString &fileName, const QString &reason)
{
    return QStringLiteral("The setup sheet could not be saved as \"%1\": %2.\n\nNo file was written.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

// Why the file failed, in the system's words. Qt loses the cause of some failed writes and
// says only "Unknown error"; the system's error number still names it ("No space left on
// device").
QString reasonFor(const QSaveFile &file, int systemError)
{
    const QString reason = file.errorString();
    if (systemError != 0 && (reason.isEmpty() || reason == QLatin1String("Unknown error")))
        return QString::fromLocal8Bit(std::strerror(systemError));
    return reason;
}

} // namespace

QString SheetFile::savePdf(const SheetContent &content, const QPageSize &pageSize, const QString &fileName)
{
    const QByteArray document = SetupSheet::pdf(content, pageSize);
    QSaveFile file(fileName);
    // Unbuffered, every write reaches the disk at once and its failure is seen where it happens.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(fileName, file.errorString());
    errno = 0;
    if (file.write(document) != document.size()) {
        const QString reason = reasonFor(file, errno);
        file.cancelWriting();
        return failure(fileName, reason);
    }
    errno = 0;
    if (!file.commit())
        return failure(fileName, reasonFor(file, errno));
    return QString();
}

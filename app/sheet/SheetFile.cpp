#include "SheetFile.h"

#include "SetupSheet.h"

#include <QDir>
#include <QSaveFile>

namespace {

QString failure(const QString &fileName, const QString &reason)
{
    return QStringLiteral("The setup sheet could not be saved as \"%1\": %2.\n\nNo file was written.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

} // namespace

QString SheetFile::savePdf(const SheetContent &content, const QPageSize &pageSize, const QString &fileName)
{
    const QByteArray document = SetupSheet::pdf(content, pageSize);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failure(fileName, file.errorString());
    if (file.write(document) != document.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(fileName, reason);
    }
    if (!file.commit())
        return failure(fileName, file.errorString());
    return QString();
}

#include "SheetFont.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace {

// DejaVu Sans is on every Linux desktop (Debian's fonts-dejavu-core); where it is not, as on Windows,
// the program brings it in a fonts folder beside itself.
void addShippedFaces()
{
    static const bool added = [] {
        const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        for (const QString &name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(fonts.filePath(name));
        return true;
    }();
    Q_UNUSED(added)
}

} // namespace

QFont sheetFont(int pixels, bool bold)
{
    addShippedFaces();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

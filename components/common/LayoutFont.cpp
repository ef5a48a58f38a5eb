#include "LayoutFont.h"

#include <QLatin1StringView>

#include <array>

namespace LayoutFont {
namespace {

struct Face
{
    QLatin1StringView layoutFamily;
    QLatin1StringView installed;
};

#ifdef Q_OS_WIN
// Windows has the layouts' faces itself.
constexpr std::array<Face, 0> Faces{};
#else
// Liberation Sans (fonts-liberation2) is the face whose widths meet the layouts' boxes: at a pixel
// size of 11 it puts the page's captions and list items where the layout stored them, which
// DejaVu Sans overflows. Verdana is itself a wide face with a large x-height, as DejaVu Sans is;
// naming it keeps the help title the same whatever else a machine has installed.
constexpr std::array Faces{
    Face{QLatin1StringView("MS Sans Serif"), QLatin1StringView("Liberation Sans")},
    Face{QLatin1StringView("Tahoma"), QLatin1StringView("Liberation Sans")},
    Face{QLatin1StringView("Verdana"), QLatin1StringView("DejaVu Sans")},
};
#endif

} // namespace

QString face(const QString &layoutFamily)
{
    for (const Face &mapped : Faces) {
        if (layoutFamily.compare(mapped.layoutFamily, Qt::CaseInsensitive) == 0)
            return mapped.installed;
    }
    return layoutFamily;
}

QFont make(const QString &layoutFamily, int pixelSize, bool bold)
{
    QFont font(face(layoutFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void substituteAll()
{
    for (const Face &mapped : Faces)
        QFont::insertSubstitution(mapped.layoutFamily, mapped.installed);
}

} // namespace LayoutFont

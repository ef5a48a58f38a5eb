// The layout asks for faces that Debian does not ship ("MS Sans Serif", "Tahoma", "Verdana").
// Left to fontconfig they all become DejaVu Sans, about 15 % wider than the faces the layout's
// boxes were measured for, and captions and list items get cut. This maps each family to the
// installed face whose widths come closest, inside the program rather than in the user's
// fontconfig. It runs by itself from the application object's constructor, before any widget
// exists, in every program that links setupcommon: the program, the tests, the tour and the
// benchmarks all draw in the same faces.
#include <QCoreApplication>
#include <QFont>
#include <QStringList>

namespace {

// Liberation Sans (fonts-liberation2) is the face whose widths meet the layout's boxes: at a pixel
// size of 11 it puts the page's captions and list items where the layout stored them, which
// DejaVu Sans overflows. Verdana is itself a wide face with a large x-height, as DejaVu Sans is;
// naming it keeps the help title the same whatever else a machine has installed.
void substituteLayoutFonts()
{
    const QString narrowSans = QStringLiteral("Liberation Sans");
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), narrowSans);
    QFont::insertSubstitution(QStringLiteral("Tahoma"), narrowSans);
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(substituteLayoutFonts)

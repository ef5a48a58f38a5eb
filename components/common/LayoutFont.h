#pragma once

#include <QFont>
#include <QString>

// The layouts ask for faces that Debian does not ship ("MS Sans Serif", "Tahoma", "Verdana").
// Left to fontconfig they all become DejaVu Sans, about 15 % wider than the faces the layouts'
// boxes were measured for, and captions and list items get cut. Each family is drawn in the
// installed face whose widths come closest, inside the program rather than in the user's
// fontconfig. On Windows the faces are the layouts' own.
//
// Code asks for a layout's font through `make`, which names the installed face itself: a family
// that is not installed makes the font database sort every installed face for fallbacks (once per
// family and style) before it tries a substitute. The substitutions registered at start-up
// (LayoutFonts.cpp) cover whatever still asks by the layouts' names.
namespace LayoutFont {

QFont make(const QString &layoutFamily, int pixelSize, bool bold = false);

// The installed face that draws a layout's family; any other family unchanged.
QString face(const QString &layoutFamily);

// Registers each layout family's face as its font substitution.
void substituteAll();

} // namespace LayoutFont

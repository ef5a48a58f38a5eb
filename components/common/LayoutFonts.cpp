// Registers the layouts' font substitutions (LayoutFont.h) from the application object's
// constructor, before any widget exists, in every program that links setupcommon: the program,
// the tests, the tour and the benchmarks all draw in the same faces.
#include "LayoutFont.h"

#include <QCoreApplication>

namespace {

void substituteLayoutFonts()
{
    LayoutFont::substituteAll();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(substituteLayoutFonts)

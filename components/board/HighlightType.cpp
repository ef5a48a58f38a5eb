/*
 * Looks up the fixed colour, strengths and menu names of a highlight kind.
 */
#include "HighlightType.h"

namespace Highlight {

Style styleOf(THighlightType type)
{
    switch (type) {
    case htOptions:
        return {qRgb(0x00, 0x00, 0xFF), 0.25f, 0.5f, 1.0f, QStringLiteral("&Options"), QStringLiteral("Options")};
    case htSettings:
        return {qRgb(0xFF, 0xFF, 0x00), 0.5f, 0.75f, 1.0f, QStringLiteral("&Settings"), QStringLiteral("Settings")};
    case htCalibration:
        return {qRgb(0xFF, 0x00, 0x00), 0.5f, 0.75f, 1.0f, QStringLiteral("&Calibration"),
                QStringLiteral("Calibration")};
    }
    // Reached only by a value outside the enumeration; the empty caption matches none of the menus
    // named above.
    return {qRgb(0, 0, 0), 0.0f, 0.0f, 0.0f, QString(), QString()};
}

} // namespace Highlight

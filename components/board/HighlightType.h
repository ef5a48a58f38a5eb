#pragma once

#include <QObject>
#include <QRgb>
#include <QString>

namespace Highlight {
Q_NAMESPACE

// The kind of a site on the board: its ring colour, blend strengths and top-level menu.
enum THighlightType : quint8 { htOptions, htSettings, htCalibration };
Q_ENUM_NS(THighlightType)

struct Style
{
    QRgb ringColor;
    float idleStrength;
    float litStrength;
    float brightStrength;
    QString menuCaption; // "&Settings", ...; empty for a value outside the three kinds
    QString nameStem;    // the stem of the top-level menu's component name
};

Style styleOf(THighlightType type);

} // namespace Highlight

#pragma once

#include <QImage>
#include <QList>

namespace BoardArt {

constexpr int BoardWidth = 600;
constexpr int BoardHeight = 437;

// Top view of the two-port card, opaque, drawn with solid colours only and no anti-aliasing, so the
// same build gives the same pixels on every machine.
QImage drawBoard();

// The application icon at `size` pixels square. At 32 it is pixel art in iconPalette() colours with fully
// transparent surroundings, ready for a 4-bit icon; larger sizes are smoothed and use richer shades.
QImage drawIcon(int size);

// The classic 16-colour palette in its customary order: black, six dark colours, silver, grey, six bright
// colours and white.
QList<QRgb> iconPalette();

} // namespace BoardArt

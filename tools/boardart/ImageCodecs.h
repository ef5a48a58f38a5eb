#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace BoardArt {

// A 24-bit uncompressed BMP with a 40-byte info header and bottom-up rows, the layout the card page stores.
QByteArray encodeBmp24(const QImage &image);

// A one-image 4-bit icon: 16-colour palette, XOR rows bottom-up and the 1-bit AND mask for transparent
// pixels. Every opaque pixel must be one of the palette's colours and every other pixel fully transparent;
// throws std::invalid_argument otherwise, since a quietly rounded colour would change the artwork.
QByteArray encodeIco4(const QImage &image, const QList<QRgb> &palette);

} // namespace BoardArt

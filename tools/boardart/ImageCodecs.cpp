/*
 * Encodes a QImage in memory as a BMP or as a one-image, 16-colour icon. The BMP route hands the
 * format to Qt's writer, while the icon route builds each byte itself: pixels are first packed
 * into colour and mask buffers, whose sizes then go into the headers written ahead of them.
 * Unsuitable input throws std::invalid_argument and a failed Qt write std::runtime_error, so no
 * partial file is returned.
 */
#include "ImageCodecs.h"

#include <QBuffer>

#include <stdexcept>

namespace BoardArt {
namespace {

// Appends the low byte first whatever the host's byte order: 0x0102 becomes 02 01.
void putU16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void putU32(QByteArray &out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

void putInfoHeader(QByteArray &out, int width, int height, quint16 bitsPerPixel, quint32 imageBytes)
{
    putU32(out, 40);
    putU32(out, quint32(width));
    putU32(out, quint32(height));
    putU16(out, 1);
    putU16(out, bitsPerPixel);
    putU32(out, 0); // no compression
    putU32(out, imageBytes);
    putU32(out, 0); // icons carry no density
    putU32(out, 0);
    putU32(out, 0); // every palette entry the bit depth allows
    putU32(out, 0);
}

// Rounds a row up to whole 32-bit words: 33 pixels at 4 bits are 132 bits, which take 20 bytes.
int paddedRowBytes(int bits)
{
    return (bits + 31) / 32 * 4;
}

} // namespace

QByteArray encodeBmp24(const QImage &image)
{
    if (image.isNull())
        throw std::invalid_argument("cannot encode an empty image as BMP");
    // Qt writes an opaque image as 24 bits a pixel, bottom-up, behind the 40-byte header.
    // 96 pixels per inch, the density the layout is designed for.
    constexpr int PixelsPerMetre = 3780;
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(PixelsPerMetre);
    rgb.setDotsPerMeterY(PixelsPerMetre);
    QByteArray out;
    QBuffer buffer(&out);
    if (!buffer.open(QIODevice::WriteOnly) || !rgb.save(&buffer, "BMP"))
        throw std::runtime_error("Qt's BMP writer failed");
    return out;
}

QByteArray encodeIco4(const QImage &image, const QList<QRgb> &palette)
{
    if (palette.size() != 16)
        throw std::invalid_argument("a 4-bit icon needs exactly 16 palette colours");
    // Each side must fit the directory's single byte, where 0 would mean 256. A null image has
    // width 0 and is refused here too.
    if (image.width() < 1 || image.width() > 255 || image.height() < 1 || image.height() > 255)
        throw std::invalid_argument("a one-image icon is 1 to 255 pixels on each side");
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    const int colourRowBytes = paddedRowBytes(width * 4);
    const int maskRowBytes = paddedRowBytes(width);

    // Zero filling matters: pixels are ORed in below, and row padding stays zero.
    QByteArray colours(colourRowBytes * height, '\0');
    QByteArray mask(maskRowBytes * height, '\0');
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up.
        const int stored = height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            int index = 0;
            if (qAlpha(pixel) == 0) {
                // A set mask bit means transparent, leftmost pixel in the high bit: x = 10 sets
                // 0x20 in byte 1. The colour index stays 0.
                mask[stored * maskRowBytes + x / 8] = char(mask[stored * maskRowBytes + x / 8] | (0x80 >> (x % 8)));
            } else {
                // Palette entries must carry full alpha to match; partly transparent pixels are
                // refused.
                index = int(palette.indexOf(pixel | 0xFF000000u));
                if (qAlpha(pixel) != 0xFF || index < 0)
                    throw std::invalid_argument("icon pixel outside the 16-colour palette");
            }
            char &pair = colours[stored * colourRowBytes + x / 2];
            // The even pixel takes the high half: indexes 2 and 11 give 0x2B.
            pair = char(pair | (x % 2 == 0 ? index << 4 : index));
        }
    }

    const quint32 imageBytes = quint32(colours.size() + mask.size());
    // For 32 by 32 pixels: 512 colour and 128 mask bytes, plus 104 for header and palette, make
    // 744.
    const quint32 resourceBytes = 40 + 16 * 4 + imageBytes;
    QByteArray out;
    putU16(out, 0);
    putU16(out, 1); // icon, not cursor
    putU16(out, 1);
    out.append(char(width));
    out.append(char(height));
    out.append(char(16));
    out.append('\0');
    putU16(out, 1);
    putU16(out, 4);
    putU32(out, resourceBytes);
    // The image data starts after the 6-byte file header and one 16-byte directory entry.
    putU32(out, 6 + 16);
    // The stored height covers the colour rows and the mask rows together.
    putInfoHeader(out, width, height * 2, 4, imageBytes);
    for (const QRgb colour : palette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
    out.append(colours);
    out.append(mask);
    return out;
}

} // namespace BoardArt

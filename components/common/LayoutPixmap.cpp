#include "LayoutPixmap.h"

#include <QFile>
#include <QResource>

#include <cstdint>
#include <utility>

namespace {

// Field offsets of the file header and the information header that follows it.
constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;
constexpr qsizetype kPixelOffset = 10;
constexpr qsizetype kInfoSize = 14;
constexpr qsizetype kWidth = 18;
constexpr qsizetype kHeight = 22;
constexpr qsizetype kPlanes = 26;
constexpr qsizetype kBitCount = 28;
constexpr qsizetype kCompression = 30;
// Larger pictures are left to Qt's reader and its own limits.
constexpr std::int64_t kMaxSide = 16384;

std::uint32_t le32(QByteArrayView file, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(file.data()) + at;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(QByteArrayView file, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(file.data()) + at;
    return std::uint16_t(p[0] | p[1] << 8);
}

} // namespace

namespace LayoutPixmap {

QImage decodeBitmap24(QByteArrayView file)
{
    if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
        return {};
    // Signed: a negative height means top-down rows, which this does not read.
    const std::int64_t width = std::int32_t(le32(file, kWidth));
    const std::int64_t height = std::int32_t(le32(file, kHeight));
    if (le32(file, kInfoSize) < kInfoHeaderSize || le16(file, kPlanes) != 1 || le16(file, kBitCount) != 24 ||
        le32(file, kCompression) != 0 || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return {};
    const std::int64_t stride = (width * 3 + 3) & ~std::int64_t(3);
    const std::int64_t offset = le32(file, kPixelOffset);
    if (offset < kFileHeaderSize + kInfoHeaderSize || offset + stride * height > file.size())
        return {};

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto *pixels = reinterpret_cast<const unsigned char *>(file.data()) + offset;
    for (std::int64_t y = 0; y < height; ++y) {
        const unsigned char *source = pixels + (height - 1 - y) * stride;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (std::int64_t x = 0; x < width; ++x, source += 3)
            line[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

QPixmap load(const char *path)
{
    const QString name = QString::fromUtf8(path);
    QImage image;
    // A resource stored uncompressed is read where it lies in the program, without a copy.
    if (const QResource resource(name); resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        image = decodeBitmap24(QByteArrayView(resource.data(), resource.size()));
    } else if (QFile file(name); file.open(QIODevice::ReadOnly)) {
        image = decodeBitmap24(file.readAll());
    }
    if (image.isNull())
        return QPixmap(name);
    // Moved, the pixmap takes the image's pixels over instead of copying them.
    return QPixmap::fromImage(std::move(image));
}

} // namespace LayoutPixmap

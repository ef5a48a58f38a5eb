#include "LayoutPixmap.h"

#include <QFile>
#include <QResource>
#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <utility>

#include <sys/mman.h>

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
    return qFromLittleEndian<std::uint32_t>(file.data() + at);
}

std::uint16_t le16(QByteArrayView file, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(file.data() + at);
}

struct Mapping
{
    void *address;
    std::size_t length;
};

void unmap(void *info)
{
    const auto *mapping = static_cast<const Mapping *>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}

// An RGB32 image whose memory the kernel hands over already mapped, in one call. Written page by
// page, the board's megabyte took some 260 page faults, about 3 ms on this kind of virtual
// machine: more than the decoding itself and twice what mapping it in one go costs.
QImage preFaultedImage(int width, int height)
{
    const std::size_t bytesPerLine = std::size_t(width) * sizeof(QRgb);
    const std::size_t length = bytesPerLine * std::size_t(height);
    void *address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (address == MAP_FAILED)
        return QImage(width, height, QImage::Format_RGB32);
    return QImage(static_cast<uchar *>(address), width, height, qsizetype(bytesPerLine), QImage::Format_RGB32, unmap,
                  new Mapping{address, length});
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

    QImage image = preFaultedImage(int(width), int(height));
    if (image.isNull())
        return {};
    const auto *pixels = reinterpret_cast<const unsigned char *>(file.data()) + offset;
    for (std::int64_t y = 0; y < height; ++y) {
        const unsigned char *source = pixels + (height - 1 - y) * stride;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        // Blue, green and red read as one little-endian word are the pixel's low 24 bits; the
        // word's fourth byte belongs to the next pixel, so the row's last one is read by bytes.
        const std::int64_t last = width - 1;
        for (std::int64_t x = 0; x < last; ++x, source += 3) {
            std::uint32_t word;
            std::memcpy(&word, source, sizeof word);
            line[x] = 0xff000000u | (qFromLittleEndian(word) & 0x00ffffffu);
        }
        line[last] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

QPixmap load(const char *path)
{
    const QString name = QString::fromUtf8(path);
    QByteArray read;
    QByteArrayView file;
    // A resource stored uncompressed is read where it lies in the program, without a copy.
    if (const QResource resource(name); resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        file = QByteArrayView(resource.data(), resource.size());
    } else if (QFile device(name); device.open(QIODevice::ReadOnly)) {
        read = device.readAll();
        file = read;
    } else {
        return QPixmap(name);
    }
    if (QImage image = decodeBitmap24(file); !image.isNull()) {
        // Moved, the pixmap takes the image's pixels over instead of copying them.
        return QPixmap::fromImage(std::move(image));
    }
    QPixmap pixmap;
    pixmap.loadFromData(reinterpret_cast<const uchar *>(file.data()), uint(file.size()));
    return pixmap;
}

} // namespace LayoutPixmap

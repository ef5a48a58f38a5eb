// Writes the board picture and the application icons into the directory given on the command line.
#include "BoardArt.h"
#include "ImageCodecs.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>

#include <cstdio>
#include <exception>

namespace {

// QSaveFile collects the bytes in a temporary file and replaces the target only in commit(), so a
// failed or short write leaves an existing picture as it was.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "boardart: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

// Returns an empty array when encoding fails, which main checks for before it writes anything.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    // Exit status 2 means wrong usage; 1 means the run itself failed.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "boardart: no such directory %s\n", argv[1]);
        return 1;
    }
    try {
        // Drawn once and used for both mainicon.ico and mainicon.png, so the two hold the same
        // picture.
        const QImage icon = BoardArt::drawIcon(32);
        const QByteArray smallPng = png(icon);
        const QByteArray largePng = png(BoardArt::drawIcon(256));
        if (smallPng.isEmpty() || largePng.isEmpty()) {
            std::fprintf(stderr, "boardart: PNG encoding failed\n");
            return 1;
        }
        // The && chain encodes and writes in order and stops at the first failure; files already
        // committed stay replaced, also when encodeIco4 throws on a colour outside the palette.
        const bool written =
            writeFile(out.filePath("board.bmp"), BoardArt::encodeBmp24(BoardArt::drawBoard())) &&
            writeFile(out.filePath("mainicon.ico"), BoardArt::encodeIco4(icon, BoardArt::iconPalette())) &&
            writeFile(out.filePath("mainicon.png"), smallPng) && writeFile(out.filePath("mainicon-256.png"), largePng);
        return written ? 0 : 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "boardart: %s\n", error.what());
        return 1;
    }
}

#include "BoardArt.h"

#include <QPainter>
#include <QPainterPath>

namespace BoardArt {
namespace {

struct IconColours
{
    QColor outline;
    QColor board;
    QColor gold;
    QColor chip;
    QColor metal;
    QColor metalShade;
    QColor plate;
};

// The 32-pixel icon uses palette entries only; the large one the shades of the board picture.
IconColours classicColours()
{
    const QList<QRgb> palette = iconPalette();
    return {QColor(palette[0]), QColor(palette[2]), QColor(palette[11]), QColor(palette[0]),
            QColor(palette[7]), QColor(palette[8]), QColor(palette[7])};
}

IconColours richColours()
{
    return {QColor(0x10, 0x2A, 0x18), QColor(0x1F, 0x78, 0x3C), QColor(0xE8, 0xC0, 0x4C), QColor(0x22, 0x22, 0x26),
            QColor(0xCC, 0xD0, 0xD6), QColor(0x76, 0x7C, 0x84), QColor(0xB0, 0xB6, 0xBE)};
}

// A bordered panel: a one-pixel frame in pixel art, a rounded outline when smoothed.
void panel(QPainter &painter, const QRectF &rect, const QColor &fill, const QColor &border, bool smooth)
{
    if (smooth) {
        painter.setPen(QPen(border, 0.75));
        painter.setBrush(fill);
        const QRectF inset = rect.adjusted(0.375, 0.375, -0.375, -0.375);
        painter.drawRoundedRect(inset, 1.2, 1.2);
        return;
    }
    painter.fillRect(rect, border);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), fill);
}

// A pin, leg end or hole: a square pixel in pixel art, a round dot when smoothed.
void spot(QPainter &painter, const QRectF &rect, const QColor &colour, bool smooth)
{
    if (!smooth) {
        painter.fillRect(rect, colour);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(rect.adjusted(-0.1, -0.1, 0.1, 0.1));
}

} // namespace

QList<QRgb> iconPalette()
{
    return {qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
            qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
            qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
            qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF)};
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const bool smooth = size > 32;
    const IconColours colours = smooth ? richColours() : classicColours();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    // The design is laid out on a 32-pixel grid and scaled as a whole.
    painter.scale(size / 32.0, size / 32.0);

    // The card with its bus tongue and gold fingers.
    panel(painter, {5, 18, 15, 8}, colours.board, colours.outline, smooth);
    panel(painter, {1, 5, 23, 17}, colours.board, colours.outline, smooth);
    painter.fillRect(QRectF(6, 20, 13, 5), colours.board);
    for (int x = 7; x <= 17; x += 2)
        painter.fillRect(QRectF(x, 22, 1, 3), colours.gold);

    // A chip with its legs and a jumper header.
    painter.fillRect(QRectF(4, 9, 8, 5), colours.chip);
    for (int x = 5; x <= 11; x += 2) {
        painter.fillRect(QRectF(x, 8, 1, 1), colours.metal);
        painter.fillRect(QRectF(x, 14, 1, 1), colours.metal);
    }
    painter.fillRect(QRectF(14, 8, 7, 5), colours.chip);
    for (int x = 15; x <= 19; x += 2) {
        spot(painter, QRectF(x, 9, 1, 1), colours.gold, smooth);
        spot(painter, QRectF(x, 11, 1, 1), colours.gold, smooth);
    }

    // The bracket along the right edge, screw tab folded at the top.
    painter.fillRect(QRectF(24, 2, 1, 27), colours.metal);
    painter.fillRect(QRectF(25, 2, 1, 27), colours.metalShade);
    painter.fillRect(QRectF(24, 2, 6, 1), colours.metal);
    painter.fillRect(QRectF(26, 3, 4, 1), colours.metalShade);

    // The serial port's face in front: a plate with two screw holes and the D with five over four pins.
    panel(painter, {10, 18, 22, 13}, colours.plate, colours.metalShade, smooth);
    spot(painter, QRectF(11, 23, 2, 2), colours.outline, smooth);
    spot(painter, QRectF(29, 23, 2, 2), colours.outline, smooth);
    QPainterPath shell;
    shell.addPolygon(QPolygonF({QPointF(13, 20), QPointF(29, 20), QPointF(27, 29), QPointF(15, 29)}));
    shell.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.metalShade);
    painter.drawPath(shell);
    QPainterPath socket;
    socket.addPolygon(QPolygonF({QPointF(14, 21), QPointF(28, 21), QPointF(26.25, 28), QPointF(15.75, 28)}));
    socket.closeSubpath();
    painter.setBrush(colours.chip);
    painter.drawPath(socket);
    for (int x = 16; x <= 24; x += 2)
        spot(painter, QRectF(x + 0.5, 23, 1, 1), colours.gold, smooth);
    for (int x = 17; x <= 23; x += 2)
        spot(painter, QRectF(x + 0.5, 25, 1, 1), colours.gold, smooth);
    painter.end();
    return image;
}

} // namespace BoardArt

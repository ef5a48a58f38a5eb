#include "Canvas.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

Canvas::Canvas(QImage &image) : ownPainter(&image), painter(ownPainter), shapes(false)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
}

Canvas::Canvas(QPainter &target) : painter(target), shapes(true)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (isRaster(painter.device())) {
        const qreal deviceScale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
        if (deviceScale > 0)
            penWidth = lineWidth(deviceScale) / deviceScale;
    }
}

void Canvas::setPen(const QColor &color)
{
    penColor = color;
}

void Canvas::setPenStyle(PenStyle style)
{
    penStyle = style;
}

void Canvas::setBrush(const QColor &color)
{
    brushColor = color;
}

void Canvas::setBrushStyle(BrushStyle style)
{
    brushStyle = style;
}

void Canvas::setFont(const QFont &font, const QColor &color)
{
    QFont face = font;
    face.setStyleStrategy(shapes ? QFont::PreferAntialias : QFont::NoAntialias);
    painter.setFont(face);
    fontColor = color;
}

void Canvas::rectangle(int left, int top, int right, int bottom)
{
    roundRect(left, top, right, bottom, 0, 0);
}

void Canvas::ellipse(int left, int top, int right, int bottom)
{
    roundRect(left, top, right, bottom, right - left, bottom - top);
}

void Canvas::roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    const bool outlined = penStyle == PenStyle::Solid;
    const bool filled = brushStyle == BrushStyle::Solid;
    if (right <= left || bottom <= top || (!outlined && !filled))
        return;
    if (shapes) {
        shape(left, top, right, bottom, cornerWidth, cornerHeight);
        return;
    }

    // Everything below is in doubled coordinates, so that pixel centres and the centres of
    // the corner ellipses (which may fall on half pixels) are whole numbers.
    const qint64 ew = std::clamp(cornerWidth, 0, right - left);
    const qint64 eh = std::clamp(cornerHeight, 0, bottom - top);
    const auto inside = [&](int x, int y) {
        const qint64 px = 2 * qint64(x) + 1;
        const qint64 py = 2 * qint64(y) + 1;
        qint64 cx = 0;
        if (px < 2 * left + ew)
            cx = 2 * left + ew;
        else if (px > 2 * right - ew)
            cx = 2 * right - ew;
        else
            return true;
        qint64 cy = 0;
        if (py < 2 * top + eh)
            cy = 2 * top + eh;
        else if (py > 2 * bottom - eh)
            cy = 2 * bottom - eh;
        else
            return true;
        const qint64 dx = px - cx;
        const qint64 dy = py - cy;
        return dx * dx * eh * eh + dy * dy * ew * ew <= ew * ew * eh * eh;
    };

    // The shape is convex, so each row holds one run of pixels inside it, [first, end); only
    // the corners need testing. A row before the first and one after the last stay empty, as
    // a run that overlaps no other.
    struct Span
    {
        int first;
        int end;
    };
    std::vector<Span> spans(std::size_t(bottom - top) + 2, Span{right, left});
    for (int y = top; y < bottom; ++y) {
        int first = left;
        while (first < right && !inside(first, y))
            ++first;
        int end = right;
        while (end > first && !inside(end - 1, y))
            --end;
        spans[std::size_t(y - top) + 1] = Span{first, end};
    }

    // A pixel is on the outline when a neighbour is outside: it ends its row's run, or the row
    // above or below does not reach it. The rest of the run, [fill, fillEnd), is filled.
    // Rows that come out alike are drawn together.
    struct Row
    {
        int first = 0;
        int fill = 0;
        int fillEnd = 0;
        int end = 0;
        bool operator==(const Row &other) const
        {
            return first == other.first && fill == other.fill && fillEnd == other.fillEnd && end == other.end;
        }
    };
    const auto draw = [&](const Row &row, int y, int height) {
        if (row.fill > row.first)
            painter.fillRect(row.first, y, row.fill - row.first, height, penColor);
        if (filled && row.fillEnd > row.fill)
            painter.fillRect(row.fill, y, row.fillEnd - row.fill, height, brushColor);
        if (row.end > row.fillEnd)
            painter.fillRect(row.fillEnd, y, row.end - row.fillEnd, height, penColor);
    };
    Row band;
    int bandTop = top;
    for (int y = top; y < bottom; ++y) {
        const Span above = spans[std::size_t(y - top)];
        const Span here = spans[std::size_t(y - top) + 1];
        const Span below = spans[std::size_t(y - top) + 2];
        Row row{here.first, here.first, here.end, here.end};
        if (outlined) {
            row.fill = std::max({here.first + 1, above.first, below.first});
            row.fillEnd = std::min({here.end - 1, above.end, below.end});
            if (row.fillEnd <= row.fill)
                row.fill = row.fillEnd = here.end;
        }
        if (y > top && !(row == band)) {
            draw(band, bandTop, y - bandTop);
            bandTop = y;
        }
        band = row;
    }
    draw(band, bandTop, bottom - bandTop);
}

// The ideal outline itself: the pen is the band between it and the same outline moved a pen's
// width inwards. The pen's shape is filled first and the brush laid over its inside, so that the
// two meet without a seam.
void Canvas::shape(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    const qreal rx = std::clamp(cornerWidth, 0, right - left) / 2.0;
    const qreal ry = std::clamp(cornerHeight, 0, bottom - top) / 2.0;
    const QRectF box(left, top, right - left, bottom - top);
    QPainterPath outline;
    outline.addRoundedRect(box, rx, ry);
    QPainterPath inside;
    const QRectF inner = box.adjusted(penWidth, penWidth, -penWidth, -penWidth);
    if (inner.isValid())
        inside.addRoundedRect(inner, std::max(rx - penWidth, 0.0), std::max(ry - penWidth, 0.0));

    const bool outlined = penStyle == PenStyle::Solid;
    const bool filled = brushStyle == BrushStyle::Solid;
    if (!outlined) {
        painter.fillPath(outline, brushColor);
    } else if (filled) {
        painter.fillPath(outline, penColor);
        painter.fillPath(inside, brushColor);
    } else {
        painter.fillPath(outline.subtracted(inside), penColor);
    }
}

void Canvas::textOut(int x, int y, const QString &text)
{
    painter.setPen(fontColor);
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

int Canvas::textWidth(const QString &text) const
{
    return painter.fontMetrics().horizontalAdvance(text);
}

int Canvas::round(double value)
{
    // The default rounding mode takes halves to the even neighbour.
    return int(std::nearbyint(value));
}

bool Canvas::isRaster(const QPaintDevice *device)
{
    const int type = device->devType();
    return type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
}

int Canvas::lineWidth(qreal deviceScale)
{
    return std::max(1, int(std::ceil(deviceScale - 0.5)));
}

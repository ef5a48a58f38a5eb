/*
 * Draws hard-edged rectangles, ellipses, rounded rectangles and text on a QImage. The pen, brush
 * and font setters only record state that later calls use. The shape calls all end in roundRect,
 * which tests pixels one by one and fills them in horizontal runs, so the right and bottom bounds
 * are exclusive.
 */
#include "Canvas.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

// The painter stays open on the image for the canvas's lifetime, so the image must outlive it.
Canvas::Canvas(QImage &image) : painter(&image)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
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
    QFont crisp = font;
    crisp.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(crisp);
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

// Corner sizes are full ellipse diameters: 0 gives a square corner, the whole width and height an
// ellipse. An empty box draws nothing.
void Canvas::roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    const bool outlined = penStyle == PenStyle::Solid;
    const bool filled = brushStyle == BrushStyle::Solid;
    if (right <= left || bottom <= top || (!outlined && !filled))
        return;

    // Everything below is in doubled coordinates, so that pixel centres and the centres of
    // the corner ellipses (which may fall on half pixels) are whole numbers.
    const qint64 ew = std::clamp(cornerWidth, 0, right - left);
    const qint64 eh = std::clamp(cornerHeight, 0, bottom - top);
    // Only pixels in a corner box reach the ellipse test. For a 4 by 4 ellipse at 0,0, pixel (0,0)
    // gives 288 > 256 and is outside; (1,0) gives 160 and is inside.
    const auto inside = [&](int x, int y) {
        if (x < left || x >= right || y < top || y >= bottom)
            return false;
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
    // An inside pixel with an outside neighbour above, below, left or right is outline, so the
    // outline lies within the bounds. With a clear pen these pixels take the brush instead.
    const auto onOutline = [&](int x, int y) {
        return outlined && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
    };

    // Each row is drawn as runs of outline and of fill.
    for (int y = top; y < bottom; ++y) {
        int x = left;
        while (x < right) {
            if (!inside(x, y)) {
                ++x;
                continue;
            }
            const bool edge = onOutline(x, y);
            int end = x + 1;
            while (end < right && inside(end, y) && onOutline(end, y) == edge)
                ++end;
            if (edge)
                painter.fillRect(x, y, end - x, 1, penColor);
            else if (filled)
                painter.fillRect(x, y, end - x, 1, brushColor);
            x = end;
        }
    }
}

void Canvas::textOut(int x, int y, const QString &text)
{
    // drawText expects the baseline, so the ascent is added to make y the top of the text.
    painter.setPen(fontColor);
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

int Canvas::textWidth(const QString &text) const
{
    return painter.fontMetrics().horizontalAdvance(text);
}

// Halves go to the even neighbour: 4.5 gives 4, 5.5 gives 6.
int Canvas::round(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0);
    return int(below) + (up ? 1 : 0);
}

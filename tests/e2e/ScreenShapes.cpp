/*
 * Reads controls out of a grabbed image by exact colour equality, without tolerance for blended
 * shades. A flood fill cuts the image into single-colour patches; the jumper, switch and field
 * readers then pick and group those patches by size and position, while the picture search and the
 * stray count compare pixels directly. No state is kept between calls. A lookup that finds nothing
 * returns an empty list or optional, so a caller can simply grab again and retry.
 */
#include "ScreenShapes.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr QRgb Pin = 0xFFFFFF00;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Slot = 0xFF808080;

// Reads the scan line as 32-bit pixels, so the image must be in a 32-bit format and x and y must
// lie inside it. The top byte is forced to opaque because RGB32 leaves it undefined; the colours
// compared with the result need the same top byte.
QRgb pixelAt(const QImage &image, int x, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x] | 0xFF000000;
}

} // namespace

namespace ScreenShapes {

QList<Blob> blobs(const QImage &image, QRgb colour)
{
    colour |= 0xFF000000;
    const int width = image.width();
    const int height = image.height();
    QVector<bool> seen(width * height, false);
    QVector<QPoint> pending;
    QList<Blob> found;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[y * width + x] || pixelAt(image, x, y) != colour)
                continue;
            Blob blob;
            int left = x, right = x, top = y, bottom = y;
            seen[y * width + x] = true;
            pending.append(QPoint(x, y));
            while (!pending.isEmpty()) {
                // Taking from the end makes the list a stack, so a patch of any size is walked
                // without recursion.
                const QPoint p = pending.takeLast();
                ++blob.area;
                left = std::min(left, p.x());
                right = std::max(right, p.x());
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
                const QPoint neighbours[] = {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)};
                for (const QPoint &n : neighbours) {
                    if (n.x() < 0 || n.y() < 0 || n.x() >= width || n.y() >= height)
                        continue;
                    const int index = n.y() * width + n.x();
                    if (seen[index] || pixelAt(image, n.x(), n.y()) != colour)
                        continue;
                    // Marked when queued, not when taken: a pixel reachable from several
                    // neighbours is queued once and counts once in the area.
                    seen[index] = true;
                    pending.append(n);
                }
            }
            // A QRect built from two corners includes both, so a patch of one pixel gets a 1 x 1
            // box.
            blob.box = QRect(QPoint(left, top), QPoint(right, bottom));
            found.append(blob);
        }
    }
    return found;
}

std::optional<QPoint> findPicture(const QImage &screen, const QImage &picture, const QRect &block, double scale)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // A screen pixel shows the picture pixel under its centre.
    const auto shown = [scale](int i) { return int(std::floor(i * scale + scale / 2)); };
    // The extent is counted from the picture's left edge, not the block's. At scale 1.5, columns
    // 0, 1 and 2 show at 0, 2 and 3, so a block ending at column 2 needs 4 screen columns. A
    // screen smaller than the extent gives the loops no offset to try.
    const int spanX = shown(block.right()) + 1;
    const int spanY = shown(block.bottom()) + 1;
    for (int oy = 0; oy + spanY <= screen.height(); ++oy) {
        for (int ox = 0; ox + spanX <= screen.width(); ++ox) {
            bool match = true;
            for (int j = block.top(); match && j <= block.bottom(); ++j) {
                for (int i = block.left(); i <= block.right(); ++i) {
                    if (pixelAt(screen, ox + shown(i), oy + shown(j)) != pixelAt(source, i, j)) {
                        // The break leaves only the column loop; the flag in the row loop's
                        // condition ends the comparison at this offset.
                        match = false;
                        break;
                    }
                }
            }
            if (match)
                return QPoint(ox, oy);
        }
    }
    return std::nullopt;
}

QList<QRect> jumpers(const QImage &image, int reach, int margin)
{
    const QList<Blob> pins = blobs(image, Pin);
    // Pins join a jumper when their centres lie within reach of a pin already in it.
    QList<int> group(pins.size());
    // Each pin starts as the root of its own group; a root is an entry that points to itself.
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&group](int i) {
        while (group[i] != i)
            i = group[i];
        return i;
    };
    for (int a = 0; a < pins.size(); ++a) {
        for (int b = a + 1; b < pins.size(); ++b) {
            const QPoint d = pins[a].box.center() - pins[b].box.center();
            // Linking root to root merges whole groups, so nearness carries along a chain: with a
            // reach of 12, pins at 0, 10 and 20 form one jumper although its ends are 20 apart.
            // Squared distances avoid a square root.
            if (d.x() * d.x() + d.y() * d.y() <= reach * reach)
                group[root(b)] = root(a);
        }
    }
    QList<QRect> boxes;
    QList<int> roots;
    for (int i = 0; i < pins.size(); ++i) {
        const int r = root(i);
        // Both lists grow together, so a root's index in one is its jumper's index in the other.
        const auto at = roots.indexOf(r);
        if (at < 0) {
            roots.append(r);
            boxes.append(pins[i].box);
        } else {
            boxes[at] = boxes[at].united(pins[i].box);
        }
    }
    for (QRect &box : boxes)
        box.adjust(-margin, -margin, margin, margin);

    std::sort(boxes.begin(), boxes.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    QList<QRect> ordered;
    for (int start = 0; start < boxes.size();) {
        int end = start + 1;
        // Measured from the first box of the row, not from the previous one, so a slope cannot
        // stretch a row. With a reach of 12, tops at 10, 18 and 26 give the rows {10, 18} and
        // {26}.
        while (end < boxes.size() && boxes[end].top() - boxes[start].top() < reach)
            ++end;
        QList<QRect> row = boxes.mid(start, end - start);
        std::sort(row.begin(), row.end(), [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
        ordered += row;
        start = end;
    }
    return ordered;
}

int strayPixels(const QImage &image, const QRect &area, const QList<QRgb> &palette)
{
    int stray = 0;
    // Clipping keeps the pixel reads inside the image; an area wholly outside it counts 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb colour = pixelAt(image, x, y);
            if (std::none_of(palette.begin(), palette.end(),
                             [colour](QRgb allowed) { return (allowed | 0xFF000000) == colour; }))
                ++stray;
        }
    }
    return stray;
}

std::optional<SwitchReading> readSwitch(const QImage &image, int knobArea)
{
    const QList<Blob> dark = blobs(image, Black);
    if (dark.isEmpty())
        return std::nullopt;
    // Other black patches, such as text, may be in the image; the largest one is taken as the
    // body.
    const Blob body =
        *std::max_element(dark.begin(), dark.end(), [](const Blob &a, const Blob &b) { return a.area < b.area; });

    QList<QRect> knobs;
    for (const Blob &patch : blobs(image, White)) {
        // The test is against the body's bounding box, since the white pixels are not part of the
        // black patch itself.
        if (patch.area >= knobArea && body.box.contains(patch.box))
            knobs.append(patch.box);
    }
    if (knobs.isEmpty())
        return std::nullopt;
    std::sort(knobs.begin(), knobs.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });

    // The part of the slot the knob leaves bare shows on the other side of it, past the
    // knob's outline (as thick as a knob's height is a safe bound for that).
    const auto slotBeside = [&image](const QRect &knob, int step) {
        // The walk runs along the knob's middle row, starting one pixel outside it. A knob 9
        // pixels high allows 4 steps, fewer at the image's edge.
        const int y = knob.center().y();
        int x = step > 0 ? knob.right() + 1 : knob.left() - 1;
        for (int i = 0; i < knob.height() / 2 && x >= 0 && x < image.width(); ++i, x += step) {
            if (pixelAt(image, x, y) == Slot)
                return true;
        }
        return false;
    };
    SwitchReading reading{body.box, {}};
    for (const QRect &knob : knobs) {
        const bool slotRight = slotBeside(knob, 1);
        const bool slotLeft = slotBeside(knob, -1);
        // Bare slot on the right means the knob stands left. Slot seen on both sides or on neither
        // gives '?', which keeps one character per knob, so positions in the string still match
        // the switches.
        reading.knobs += slotRight == slotLeft ? u'?' : slotRight ? u'L' : u'R';
    }
    return reading;
}

std::optional<QRect> fieldLeftOf(const QImage &image, const QRect &body)
{
    std::optional<Blob> best;
    for (const Blob &patch : blobs(image, White)) {
        // Sharing a single row is enough: a body on rows 20 to 60 is level with a patch on rows 55
        // to 70.
        const bool level = patch.box.bottom() >= body.top() && patch.box.top() <= body.bottom();
        if (patch.box.right() < body.left() && level && (!best || patch.area > best->area))
            best = patch;
    }
    if (!best)
        return std::nullopt;
    return best->box;
}

} // namespace ScreenShapes

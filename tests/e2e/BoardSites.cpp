/*
 * Cuts a site's rectangle down, one overlapping neighbour after another, to a part that belongs to
 * it alone.
 */
#include "BoardSites.h"

#include <iterator>

namespace BoardSites {

QRect ownArea(int site)
{
    QRect own = Sites[site].area;
    for (const Site &other : Sites) {
        if (&other == &Sites[site] || !own.intersects(other.area))
            continue;
        const QRect bands[] = {
            QRect(QPoint(own.left(), own.top()), QPoint(own.right(), other.area.top() - 1)),
            QRect(QPoint(own.left(), other.area.bottom() + 1), QPoint(own.right(), own.bottom())),
            QRect(QPoint(own.left(), own.top()), QPoint(other.area.left() - 1, own.bottom())),
            QRect(QPoint(other.area.right() + 1, own.top()), QPoint(own.right(), own.bottom())),
        };
        QRect widest;
        for (const QRect &band : bands) {
            const QRect inside = band.intersected(own);
            // Area decides. TermA spans rows 111 to 128 and CommProtA starts at row 120, so the
            // band above, 24x9 or 216 pixels, wins and TermA keeps rows 111 to 119.
            if (inside.width() * inside.height() > widest.width() * widest.height())
                widest = inside;
        }
        own = widest;
    }
    return own;
}

} // namespace BoardSites

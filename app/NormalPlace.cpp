#include "NormalPlace.h"

namespace NormalPlace {

QRect frameOn(const QSize &layoutSize, const QRect &workArea)
{
    QRect frame(QPoint(), layoutSize.boundedTo(workArea.size()));
    // Centred as the integer halves fall, so that an odd remainder leaves the extra pixel on the
    // right and at the bottom, and never pushes the frame off the area.
    frame.moveTopLeft(workArea.topLeft() +
                      QPoint((workArea.width() - frame.width()) / 2, (workArea.height() - frame.height()) / 2));
    return frame;
}

} // namespace NormalPlace

#include "RestoredFrame.h"

namespace RestoredFrame {

QRect centredOn(const QRect &workArea, const QSize &layoutSize)
{
    QRect frame(QPoint(), layoutSize.boundedTo(workArea.size()));
    // Integer halves: an odd remainder leaves the extra pixel on the right and at the bottom.
    frame.moveTopLeft(workArea.topLeft() +
                      QPoint((workArea.width() - frame.width()) / 2, (workArea.height() - frame.height()) / 2));
    return frame;
}

} // namespace RestoredFrame

#pragma once

#include <QRect>
#include <QSize>

// Where the main window stands when it is not maximised: its layout size, cut to the work area
// where that is smaller, centred on the work area. The size is the outer one, frame included.
namespace NormalPlace {

QRect frameOn(const QSize &layoutSize, const QRect &workArea);

} // namespace NormalPlace

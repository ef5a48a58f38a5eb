#pragma once

#include <QRect>
#include <QSize>

// The main window's outer frame once it is restored from maximised.
namespace RestoredFrame {

// The layout size, cut to the work area where that is smaller, centred on the work area.
QRect centredOn(const QRect &workArea, const QSize &layoutSize);

} // namespace RestoredFrame

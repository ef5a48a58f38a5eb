#pragma once

#include <QObject>

// Types shared by the drawn controls. Registered with the meta-object system so that a stored
// layout can name the values; uic qualifies a bare value with the widget's class, so a layout
// writes them qualified: <enum>Orientation::otRight</enum>.
namespace Orientation {
Q_NAMESPACE

// The direction a drawn control faces. Up and down form the horizontal pair, left and right
// the vertical pair; a face is always drawn in the up layout and then turned.
enum TOrientationType : quint8 { otUp, otDown, otLeft, otRight };
Q_ENUM_NS(TOrientationType)

// Where a three-pin jumper's shunt sits, named on the face in its up layout.
enum TJumperState : quint8 { jsOpen, jsLeft, jsRight };
Q_ENUM_NS(TJumperState)

// Whether a jumper's block is outlined in black.
enum TBorderStyle : quint8 { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)

constexpr bool isVertical(TOrientationType orientation)
{
    return orientation == otLeft || orientation == otRight;
}

} // namespace Orientation

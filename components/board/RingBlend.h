#pragma once

#include <QImage>
#include <QRgb>

// Blends an elliptic ring into `image` over the rectangle (0, 0) to (maxColumn, maxRow), both
// included: a faint fill inside 0.77 of the radius and a ring that peaks at 0.875 of it. With
// `whiteCore` a white line runs along the middle of the ring. `image` must be Format_RGB32 and
// at least (maxColumn + 1) x (maxRow + 1); maxColumn and maxRow must be at least 1.
void BlendRing(QImage &image, int maxColumn, int maxRow, bool whiteCore, QRgb color, float strength);

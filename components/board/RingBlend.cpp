/*
 * Maps each pixel's column and row to the range -1 to 1, so the squared distance d from the centre
 * picks its treatment: untouched from 1 on, the flat fill, or the ring. The resulting weight is
 * scaled by strength and mixes color into the pixel in place.
 */
#include "RingBlend.h"

#include <cmath>

namespace {

// The blend works in single precision like the artwork it must reproduce: every intermediate
// is computed wider and then stored as a float, and every byte is rounded half to even.
float stored(long double value)
{
    return static_cast<float>(value);
}

int blendByte(int base, int color, float a)
{
    const long double mixed = base * (1.0L - a) + color * static_cast<long double>(a);
    return static_cast<int>(std::nearbyint(static_cast<double>(mixed)));
}

} // namespace

void BlendRing(QImage &image, int maxColumn, int maxRow, bool whiteCore, QRgb color, float strength)
{
    // With maxColumn 4 the step is 0.5, so columns 0 to 4 land on -1, -0.5, 0, 0.5 and 1. A
    // maximum of zero would divide by zero.
    const float sx = stored(2.0L / maxColumn);
    const float sy = stored(2.0L / maxRow);
    for (int y = 0; y <= maxRow; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const float v = stored(static_cast<long double>(y) * sy - 1);
        for (int x = 0; x <= maxColumn; ++x) {
            const float u = stored(static_cast<long double>(x) * sx - 1);
            const float d = stored(static_cast<long double>(u) * u + static_cast<long double>(v) * v);
            if (d >= 1.0f)
                continue;

            QRgb base = line[x];
            float a;
            // 0.5929 is 0.77 squared, which spares the fill the square root.
            if (d < 0.5929f) {
                a = 0.16f;
            } else {
                const float r = stored(std::sqrt(static_cast<long double>(d)));
                // At r = 0.77 this gives 0.16, meeting the fill; at 0.875 it gives 1, at 1 it
                // gives 0.
                a = stored(1 - 8 * std::fabs(static_cast<long double>(r) - 0.875L));
                if (whiteCore) {
                    a = stored(2.0L * a);
                    // Past full color the base turns white and the weight runs back: at r = 0.875
                    // the doubled 2 becomes 0, pure white.
                    if (a > 1.0f) {
                        base = qRgb(255, 255, 255);
                        a = stored(2.0L - a);
                    }
                }
            }
            a = stored(static_cast<long double>(a) * strength);
            line[x] = qRgba(blendByte(qRed(base), qRed(color), a), blendByte(qGreen(base), qGreen(color), a),
                            blendByte(qBlue(base), qBlue(color), a), qAlpha(base));
        }
    }
}

#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// Finds the program's controls in a screenshot by what they look like, as a person would: the
// board picture by its pixels, drawn jumpers by their yellow pins, the address switch by its
// black body and white knobs. Sizes are in screen pixels; callers scale them with the display.
namespace ScreenShapes {

// One 4-connected patch of pixels of a single colour.
struct Blob
{
    QRect box;
    int area = 0;
};
QList<Blob> blobs(const QImage &image, QRgb colour);

// Where the `block` part of `picture` stands in `screen`, each picture pixel shown as `scale`
// screen pixels across (the position of the picture's top-left corner).
std::optional<QPoint> findPicture(const QImage &screen, const QImage &picture, const QRect &block, double scale);

// The drawn jumpers: pins closer to each other than `reach` belong to one jumper, whose area is
// the box of its pins grown by `margin` on every side. In reading order: rows top to bottom,
// each left to right.
QList<QRect> jumpers(const QImage &image, int reach, int margin);

// Pixels of `area` whose colour is none of `palette`: a face scaled with smoothing blends its
// colours at every edge.
int strayPixels(const QImage &image, const QRect &area, const QList<QRgb> &palette);

// The address switch: its black body and, for each switch from top to bottom, 'L' when the
// knob stands at the left end of its slot and 'R' at the right end. Knobs are the white patches
// inside the body of at least `knobArea` pixels, which leaves out the white lettering.
struct SwitchReading
{
    QRect body;
    QString knobs;
};
std::optional<SwitchReading> readSwitch(const QImage &image, int knobArea);

// The largest white patch left of `body` and level with it: the text field beside the switch.
std::optional<QRect> fieldLeftOf(const QImage &image, const QRect &body);

} // namespace ScreenShapes

#pragma once

#include "Orientation.h"

#include <QEvent>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTransform>
#include <QWidget>

// Helpers for tests that read drawn faces back pixel by pixel.
namespace FaceTest {

// Renders `area` of `image` as rows of characters through a colour legend, so that expected
// pictures can be written as literal rows; a colour outside the legend reads '?'.
inline QStringList art(const QImage &image, const QHash<QRgb, char> &legend, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    QStringList rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QString row;
        for (int x = area.left(); x <= area.right(); ++x)
            row += QChar::fromLatin1(legend.value(image.pixel(x, y) | 0xFF000000u, '?'));
        rows << row;
    }
    return rows;
}

// What the control shows, as a 32-bit image.
inline QImage shot(QWidget *control)
{
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The up face turned to `orientation`, by Qt's own image transform rather than the controls'
// pixel loop, so that the two can be held against each other.
inline QImage turned(const QImage &up, Orientation::TOrientationType orientation)
{
    switch (orientation) {
    case Orientation::otDown:
        return up.transformed(QTransform().rotate(180));
    case Orientation::otLeft:
        return up.transformed(QTransform().rotate(-90));
    case Orientation::otRight:
        return up.transformed(QTransform().rotate(90));
    default:
        return up;
    }
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *watched) : QObject(watched) { watched->installEventFilter(this); }
    int count() const { return paints; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    int paints = 0;
};

} // namespace FaceTest

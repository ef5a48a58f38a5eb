/*
 * Holds a jumper's state, colours and border, and paints them on demand. Each setter ignores an
 * unchanged value; otherwise it stores the new one and calls update(), which only schedules a
 * repaint, so several changes in a row can end in one paint. Click changes the state through
 * setClosed and so repaints the same way.
 */
#include "TwoJumper.h"

#include "Canvas.h"
#include "ClassName.h"
#include "RadioPanel.h"

#include <algorithm>

TTwoJumper::TTwoJumper(QWidget *parent) : TOrientedControl(parent)
{
    resize(34, 18);
}

bool TTwoJumper::Closed() const
{
    return closed;
}

void TTwoJumper::setClosed(bool value)
{
    if (value == closed)
        return;
    closed = value;
    update();
}

QColor TTwoJumper::BaseColor() const
{
    return baseColor;
}

void TTwoJumper::setBaseColor(const QColor &value)
{
    if (value == baseColor)
        return;
    baseColor = value;
    update();
}

QColor TTwoJumper::PinColor() const
{
    return pinColor;
}

void TTwoJumper::setPinColor(const QColor &value)
{
    if (value == pinColor)
        return;
    pinColor = value;
    update();
}

QColor TTwoJumper::JumperColor() const
{
    return jumperColor;
}

void TTwoJumper::setJumperColor(const QColor &value)
{
    if (value == jumperColor)
        return;
    jumperColor = value;
    update();
}

Orientation::TBorderStyle TTwoJumper::BorderStyle() const
{
    return borderStyle;
}

void TTwoJumper::setBorderStyle(Orientation::TBorderStyle value)
{
    if (value == borderStyle)
        return;
    borderStyle = value;
    update();
}

void TTwoJumper::Click()
{
    setClosed(!closed);
    // static_cast checks nothing at run time, so the parent's class must be tested first.
    if (IsClass(parentWidget(), "TRadioPanel")) {
        auto *panel = static_cast<TRadioPanel *>(parentWidget());
        if (panel->RadioEnabled())
            panel->SelectJumper(this);
    }
    Q_EMIT OnClick(this);
}

void TTwoJumper::paintFace(QImage &face)
{
    const int w = face.width();
    const int h = face.height();
    Canvas canvas(face);

    // Painted first because the open block's margin and rounded corners leave this colour visible.
    const QColor background = faceBackground();
    canvas.setPen(background);
    canvas.setBrush(background);
    canvas.rectangle(0, 0, w, h);

    // Closed, the shunt covers the whole face; open, the bare block stands inside it.
    const QColor fill = closed ? jumperColor : baseColor;
    // Without a single border the outline takes the fill colour and disappears into the body.
    canvas.setPen(borderStyle == Orientation::bsSingle ? QColor(Qt::black) : fill);
    canvas.setBrush(fill);
    if (closed)
        canvas.rectangle(0, 0, w, h);
    else
        canvas.roundRect(1, 1, w - 1, h - 1, h / 2, h / 2);

    canvas.setPenStyle(Canvas::PenStyle::Clear);
    canvas.setBrush(pinColor);
    const int r = Canvas::round(w / 3.5);
    const int cx = r + 1;
    const int cy = h / 2;
    // The smaller limit wins, so pins also fit a low face. At 34 by 18, r is 10, cx 11 and d 3:
    // the pins span x 8 to 14 and 20 to 26.
    const int d = std::min(r / 3, Canvas::round(h / 4.0));
    canvas.ellipse(cx - d, cy - d, cx + d, cy + d);
    canvas.ellipse(w - cx - d, cy - d, w - cx + d, cy + d);
}

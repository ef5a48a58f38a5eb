/*
 * Keeps the state and colours of a three-pin jumper and paints its face. A setter that changes a
 * value stores it and asks for a repaint, and paintFace later reads the stored values. Click steps
 * the state through the same setter that code uses, then emits OnClick.
 */
#include "ThreeJumper.h"

#include "Canvas.h"

#include <algorithm>

TThreeJumper::TThreeJumper(QWidget *parent) : TOrientedControl(parent)
{
    resize(43, 18);
}

Orientation::TJumperState TThreeJumper::JumperState() const
{
    return jumperState;
}

void TThreeJumper::setJumperState(Orientation::TJumperState value)
{
    // A refused jsOpen is dropped silently, so a caller that needs to know must read the state
    // back.
    if (value == jumperState || (value == Orientation::jsOpen && !allowOpen))
        return;
    jumperState = value;
    update();
}

QColor TThreeJumper::BaseColor() const
{
    return baseColor;
}

void TThreeJumper::setBaseColor(const QColor &value)
{
    if (value == baseColor)
        return;
    baseColor = value;
    update();
}

QColor TThreeJumper::PinColor() const
{
    return pinColor;
}

void TThreeJumper::setPinColor(const QColor &value)
{
    if (value == pinColor)
        return;
    pinColor = value;
    update();
}

QColor TThreeJumper::JumperColor() const
{
    return jumperColor;
}

void TThreeJumper::setJumperColor(const QColor &value)
{
    if (value == jumperColor)
        return;
    jumperColor = value;
    update();
}

Orientation::TBorderStyle TThreeJumper::BorderStyle() const
{
    return borderStyle;
}

void TThreeJumper::setBorderStyle(Orientation::TBorderStyle value)
{
    if (value == borderStyle)
        return;
    borderStyle = value;
    update();
}

bool TThreeJumper::AllowOpen() const
{
    return allowOpen;
}

void TThreeJumper::setAllowOpen(bool value)
{
    if (value == allowOpen)
        return;
    allowOpen = value;
    // setJumperState checks only the incoming value, so a shunt that is already open has to be
    // moved here.
    if (!allowOpen && jumperState == Orientation::jsOpen)
        setJumperState(Orientation::jsLeft);
    update();
}

void TThreeJumper::Click()
{
    switch (jumperState) {
    case Orientation::jsOpen:
        setJumperState(Orientation::jsLeft);
        break;
    case Orientation::jsLeft:
        setJumperState(Orientation::jsRight);
        break;
    case Orientation::jsRight:
        // Asking for jsOpen while it is forbidden would be refused and leave the shunt stuck on
        // the right.
        setJumperState(allowOpen ? Orientation::jsOpen : Orientation::jsLeft);
        break;
    }
    Q_EMIT OnClick(this);
}

void TThreeJumper::paintFace(QImage &face)
{
    const int w = face.width();
    const int h = face.height();
    Canvas canvas(face);

    const QColor background = faceBackground();
    canvas.setPen(background);
    canvas.setBrush(background);
    canvas.rectangle(0, 0, w, h);

    // At 43 by 18 this gives r = 9, cx = 10, d = 3, mx = 21 and halfShunt = 6. The pins centre on
    // x = 10, 21 and 33; the left shunt spans 0 to 27 and the right one 15 to 43, each clear of
    // the third pin.
    const int r = Canvas::round((w - 2) / 4.5);
    const int cx = r + 1;
    const int d = std::min(r / 3, Canvas::round((h - 2) / 4.0));
    const int cy = h / 2;
    const int mx = w / 2;
    const int k = mx - cx + 2;
    const int halfShunt = k / 2;

    // Without a border the outline takes the block's own colour, so the block keeps its size.
    canvas.setPen(borderStyle == Orientation::bsSingle ? QColor(Qt::black) : baseColor);
    canvas.setBrush(baseColor);
    canvas.roundRect(1, 1, w - 1, h - 1, h / 2, h / 2);

    // The shunt keeps its black outline whatever the block's border style.
    canvas.setPen(Qt::black);
    canvas.setBrush(jumperColor);
    if (jumperState == Orientation::jsLeft)
        canvas.rectangle(0, 0, mx + halfShunt, h);
    else if (jumperState == Orientation::jsRight)
        canvas.rectangle(mx - halfShunt, 0, w, h);

    // The pins come last so that they stay visible on top of the shunt.
    canvas.setPenStyle(Canvas::PenStyle::Clear);
    canvas.setBrush(pinColor);
    canvas.ellipse(cx - d, cy - d, cx + d, cy + d);
    canvas.ellipse(mx - d, cy - d, mx + d, cy + d);
    canvas.ellipse(w - cx - d, cy - d, w - cx + d, cy + d);
}

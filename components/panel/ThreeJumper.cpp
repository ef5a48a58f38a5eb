#include "ThreeJumper.h"

#include "Canvas.h"
#include "StoreAndRepaint.h"

#include <algorithm>

TThreeJumper::TThreeJumper(QWidget *parent) : JumperControl(parent)
{
    resize(43, 18);
    UpdateAccessibleName();
}

Orientation::TJumperState TThreeJumper::JumperState() const
{
    return jumperState;
}

void TThreeJumper::setJumperState(Orientation::TJumperState value)
{
    // A refused or unchanged state skips both the repaint and the new name.
    if ((value != Orientation::jsOpen || allowOpen) && storeAndRepaint(this, jumperState, value))
        UpdateAccessibleName();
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
    if (!allowOpen && jumperState == Orientation::jsOpen)
        setJumperState(Orientation::jsLeft);
    update();
}

QString TThreeJumper::OpenText() const
{
    return openText;
}

void TThreeJumper::setOpenText(const QString &value)
{
    setStateWord(openText, value);
}

QString TThreeJumper::LeftText() const
{
    return leftText;
}

void TThreeJumper::setLeftText(const QString &value)
{
    setStateWord(leftText, value);
}

QString TThreeJumper::RightText() const
{
    return rightText;
}

void TThreeJumper::setRightText(const QString &value)
{
    setStateWord(rightText, value);
}

// The words only change what assistive technology hears; the face stays as it is.
void TThreeJumper::setStateWord(QString &word, const QString &value)
{
    if (value == word)
        return;
    word = value;
    // Rewording a position the shunt is not in gives the same name, so nothing is announced.
    UpdateAccessibleName();
}

QString TThreeJumper::StateText() const
{
    switch (jumperState) {
    case Orientation::jsLeft:
        return leftText;
    case Orientation::jsRight:
        return rightText;
    default:
        return openText;
    }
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
}

void TThreeJumper::drawUpFace(Canvas &canvas, QSize face) const
{
    const int w = face.width();
    const int h = face.height();

    const int r = Canvas::round((w - 2) / 4.5);
    const int cx = r + 1;
    const int d = std::min(r / 3, Canvas::round((h - 2) / 4.0));
    const int cy = h / 2;
    const int mx = w / 2;
    const int k = mx - cx + 2;
    const int halfShunt = k / 2;

    startFace(canvas, face, BaseColor());
    canvas.roundRect(1, 1, w - 1, h - 1, h / 2, h / 2);

    // The shunt keeps its black outline whatever the block's border style.
    canvas.setPen(Qt::black);
    canvas.setBrush(JumperColor());
    if (jumperState == Orientation::jsLeft)
        canvas.rectangle(0, 0, mx + halfShunt, h);
    else if (jumperState == Orientation::jsRight)
        canvas.rectangle(mx - halfShunt, 0, w, h);

    canvas.setPenStyle(Canvas::PenStyle::Clear);
    canvas.setBrush(PinColor());
    canvas.ellipse(cx - d, cy - d, cx + d, cy + d);
    canvas.ellipse(mx - d, cy - d, mx + d, cy + d);
    canvas.ellipse(w - cx - d, cy - d, w - cx + d, cy + d);
}

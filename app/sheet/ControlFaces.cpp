#include "ControlFaces.h"

#include "BaseAddress.h"
#include "Canvas.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Shapes with the on-screen faces' conventions: right and bottom excluded, the one-pixel
// outline lying inside the box. An empty pen colour means no outline.
void rectangle(QPainter &p, double l, double t, double r, double b, const QColor &brush, const QColor &pen)
{
    p.fillRect(QRectF(l, t, r - l, b - t), brush);
    if (pen.isValid()) {
        p.setPen(QPen(pen, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1));
    }
}

void roundRect(QPainter &p, double l, double t, double r, double b, double corner, const QColor &brush,
               const QColor &pen)
{
    p.setPen(pen.isValid() ? QPen(pen, 1) : QPen(Qt::NoPen));
    p.setBrush(brush);
    p.drawRoundedRect(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1), corner / 2, corner / 2);
}

void pin(QPainter &p, int cx, int cy, int d, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(cx - d, cy - d, 2 * d, 2 * d));
}

QColor outline(const TJumperControl *jumper, const QColor &fill)
{
    return jumper->BorderStyle() == Orientation::bsSingle ? QColor(Qt::black) : fill;
}

void twoPin(QPainter &p, const TTwoJumper *jumper, int w, int h)
{
    const QColor fill = jumper->Closed() ? jumper->JumperColor() : jumper->BaseColor();
    if (jumper->Closed())
        rectangle(p, 0, 0, w, h, fill, outline(jumper, fill));
    else
        roundRect(p, 1, 1, w - 1, h - 1, h / 2, fill, outline(jumper, fill));
    const int r = Canvas::round(w / 3.5);
    const int cx = r + 1;
    const int d = std::min(r / 3, Canvas::round(h / 4.0));
    pin(p, cx, h / 2, d, jumper->PinColor());
    pin(p, w - cx, h / 2, d, jumper->PinColor());
}

void threePin(QPainter &p, const TThreeJumper *jumper, int w, int h)
{
    const int r = Canvas::round((w - 2) / 4.5);
    const int cx = r + 1;
    const int d = std::min(r / 3, Canvas::round((h - 2) / 4.0));
    const int mx = w / 2;
    const int halfShunt = (mx - cx + 2) / 2;
    roundRect(p, 1, 1, w - 1, h - 1, h / 2, jumper->BaseColor(), outline(jumper, jumper->BaseColor()));
    if (jumper->JumperState() == Orientation::jsLeft)
        rectangle(p, 0, 0, mx + halfShunt, h, jumper->JumperColor(), Qt::black);
    else if (jumper->JumperState() == Orientation::jsRight)
        rectangle(p, mx - halfShunt, 0, w, h, jumper->JumperColor(), Qt::black);
    for (int x : {cx, mx, w - cx})
        pin(p, x, h / 2, d, jumper->PinColor());
}

void text(QPainter &p, double x, double y, double height, const QString &value)
{
    p.drawText(QRectF(x, y, 4 * height, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, value);
}

// The switch's labels are 8 points at 96 pixels per inch, as on screen.
constexpr int SwitchFontPixels = 11;

void addressSwitch(QPainter &p, const TBaseAddress *control, int w, int h)
{
    const int n = control->NumSwitches();
    const int fh = SwitchFontPixels;
    const int yb = h - (2 * fh + 1);
    rectangle(p, 0, 0, w, yb, Qt::black, Qt::black);
    rectangle(p, 0, yb, w, h, QColor(0x00, 0x80, 0x00), QColor());

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(fh);
    p.setFont(font);
    p.setPen(Qt::white);
    text(p, 0, 0, fh, QStringLiteral("ON"));

    const int sb = yb - 3;
    const int kh = int(std::trunc(((yb - 16) / 2) * 0.85));
    const int sw = int(std::trunc((w - 3) / double(n + 1)));
    const int gap = int(std::trunc((w - 3 - n * sw) / double(n))) + 1;
    const int pitch = sw + gap - 1;
    const double letterWidth = QFontMetricsF(font).horizontalAdvance(QLatin1Char('A'));
    for (int i = 0; i < n; ++i) {
        const int x = i * pitch + gap;
        rectangle(p, x, 13, x + sw, sb, QColor(0x80, 0x80, 0x80), Qt::black);
        p.setPen(Qt::white);
        const double a = x + sw / 2 - letterWidth / 2;
        text(p, a, yb, fh, QStringLiteral("A"));
        text(p, a, yb + fh - 1, fh, QString::number(10 - n + i));

        const quint32 bit = 1u << (control->LeftToRight() ? 9 - i : 10 - n + i);
        const bool set = (control->AddressValue() & bit) != 0;
        if (set == control->OnIsOne())
            rectangle(p, x, 13, x + sw, 13 + kh, control->SwitchColor(), Qt::black);
        else
            rectangle(p, x, sb - kh, x + sw, sb, control->SwitchColor(), Qt::black);
    }
}

// Turns the painter so that the face, drawn in its up layout, lands in the control's box.
void turnToFace(QPainter &p, Orientation::TOrientationType orientation, const QSize &face)
{
    switch (orientation) {
    case Orientation::otDown:
        p.translate(face.width(), face.height());
        p.rotate(180);
        break;
    case Orientation::otLeft:
        p.translate(0, face.width());
        p.rotate(-90);
        break;
    case Orientation::otRight:
        p.translate(face.height(), 0);
        p.rotate(90);
        break;
    default:
        break;
    }
}

void label(QPainter &p, const QLabel *caption)
{
    p.setFont(caption->font());
    p.setPen(Qt::black);
    p.drawText(QRectF(caption->geometry()), int(caption->alignment()) | Qt::TextDontClip, caption->text());
}

} // namespace

void ControlFaces::paint(QPainter &painter, const QWidget *control)
{
    if (const auto *caption = qobject_cast<const QLabel *>(control)) {
        painter.save();
        label(painter, caption);
        painter.restore();
        return;
    }
    const auto *oriented = qobject_cast<const TOrientedControl *>(control);
    if (!oriented)
        return;
    const Orientation::TOrientationType orientation = oriented->Orientation();
    const QSize face = Orientation::isVertical(orientation) ? control->size().transposed() : control->size();
    if (face.isEmpty())
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(control->pos());
    turnToFace(painter, orientation, face);
    if (const auto *two = qobject_cast<const TTwoJumper *>(control))
        twoPin(painter, two, face.width(), face.height());
    else if (const auto *three = qobject_cast<const TThreeJumper *>(control))
        threePin(painter, three, face.width(), face.height());
    else if (const auto *address = qobject_cast<const TBaseAddress *>(control))
        addressSwitch(painter, address, face.width(), face.height());
    painter.restore();
}

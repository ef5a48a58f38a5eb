#include "OrientedControl.h"

#include "Canvas.h"
#include "ClassName.h"
#include "ErrorReport.h"
#include "RadioPanel.h"
#include "SpokenText.h"
#include "SystemColors.h"

#include <QPainter>
#include <QTransform>

namespace {

// Takes the up face, `wb` by `hb`, onto the shown one. Its image is turned with it (a quarter
// turn moves whole pixels), and its shapes are drawn through it onto the same squares.
QTransform turn(int wb, int hb, Orientation::TOrientationType orientation)
{
    switch (orientation) {
    case Orientation::otDown:
        return QTransform(-1, 0, 0, -1, wb, hb);
    case Orientation::otLeft:
        return QTransform(0, -1, 1, 0, 0, wb);
    case Orientation::otRight:
        return QTransform(0, 1, -1, 0, hb, 0);
    default:
        return QTransform();
    }
}

} // namespace

OrientedControl::OrientedControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Orientation::TOrientationType OrientedControl::Orientation() const
{
    return orientation;
}

void OrientedControl::setOrientation(Orientation::TOrientationType value)
{
    if (value == orientation)
        return;
    if (Orientation::isVertical(value) != Orientation::isVertical(orientation))
        SwapPending = !SwapPending;
    orientation = value;
    update();
}

void OrientedControl::setCaption(const QString &value)
{
    if (value == caption)
        return;
    caption = value;
    UpdateAccessibleName();
}

// Qt announces every name it is given, so an unchanged one is not set again. A Linux screen
// reader hears of a name change without the new words, so the control that has the focus (a
// jumper toggled by Space) also has its new name spoken as its text.
void OrientedControl::UpdateAccessibleName()
{
    const QString state = StateText();
    const QString name =
        caption.isEmpty() || state.isEmpty() ? caption + state : caption + QStringLiteral(", ") + state;
    if (name == accessibleName())
        return;
    setAccessibleName(name);
    if (hasFocus())
        SpokenText::Speak(this, name);
}

QColor OrientedControl::faceBackground() const
{
    if (IsClass(parentWidget(), "TRadioPanel"))
        return static_cast<const TRadioPanel *>(parentWidget())->Color();
    return clBtnFace();
}

void OrientedControl::PaintFace(QPainter &painter, qreal scale) const
{
    const QSize faceSize = Orientation::isVertical(orientation) ? size().transposed() : size();
    if (faceSize.isEmpty())
        return;
    const QTransform toDevice = QTransform::fromScale(scale, scale) * painter.deviceTransform();
    const bool onePixelEach = Canvas::isRaster(painter.device()) && toDevice.type() <= QTransform::TxTranslate;
    painter.save();
    painter.scale(scale, scale);
    if (onePixelEach) {
        QImage face(faceSize, QImage::Format_RGB32);
        {
            Canvas canvas(face);
            drawUpFace(canvas, faceSize);
        }
        painter.drawImage(0, 0, face.transformed(turn(faceSize.width(), faceSize.height(), orientation)));
    } else {
        painter.setTransform(turn(faceSize.width(), faceSize.height(), orientation), true);
        // Shapes on the face's edge are drawn at their scaled size; none may spill past it.
        painter.setClipRect(QRect(QPoint(0, 0), faceSize), Qt::IntersectClip);
        Canvas canvas(painter);
        drawUpFace(canvas, faceSize);
    }
    painter.restore();
}

void OrientedControl::paintEvent(QPaintEvent *)
{
    ErrorReport::guard([&] {
        {
            QPainter screen(this);
            PaintFace(screen);
        }

        // The resize asks for another paint, which draws the face at the new size.
        if (SwapPending) {
            SwapPending = false;
            if (Painted)
                resize(height(), width());
        }
        Painted = true;
    });
}

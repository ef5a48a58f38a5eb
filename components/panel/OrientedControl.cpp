#include "OrientedControl.h"

#include "ClassName.h"
#include "ErrorReport.h"
#include "RadioPanel.h"
#include "SystemColors.h"

#include <QPainter>

namespace {

// Turns the up face pixel by pixel; the result is what the control shows.
QImage turned(const QImage &face, Orientation::TOrientationType orientation)
{
    if (orientation == Orientation::otUp)
        return face;
    const int wb = face.width();
    const int hb = face.height();
    const bool vertical = Orientation::isVertical(orientation);
    QImage shown(vertical ? hb : wb, vertical ? wb : hb, QImage::Format_RGB32);
    for (int j = 0; j < hb; ++j) {
        const auto *row = reinterpret_cast<const QRgb *>(face.constScanLine(j));
        for (int i = 0; i < wb; ++i) {
            switch (orientation) {
            case Orientation::otDown:
                shown.setPixel(wb - 1 - i, hb - 1 - j, row[i]);
                break;
            case Orientation::otLeft:
                shown.setPixel(j, wb - 1 - i, row[i]);
                break;
            default:
                shown.setPixel(hb - 1 - j, i, row[i]);
                break;
            }
        }
    }
    return shown;
}

} // namespace

TOrientedControl::TOrientedControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Orientation::TOrientationType TOrientedControl::Orientation() const
{
    return orientation;
}

void TOrientedControl::setOrientation(Orientation::TOrientationType value)
{
    if (value == orientation)
        return;
    if (Orientation::isVertical(value) != Orientation::isVertical(orientation))
        SwapPending = !SwapPending;
    orientation = value;
    update();
}

void TOrientedControl::setCaption(const QString &value)
{
    if (value == caption)
        return;
    caption = value;
    UpdateAccessibleName();
}

// Setting the name tells assistive technology that it changed, so a screen reader hears the
// new state. Qt announces every name it is given, so an unchanged one is not set again.
void TOrientedControl::UpdateAccessibleName()
{
    const QString state = StateText();
    const QString name =
        caption.isEmpty() || state.isEmpty() ? caption + state : caption + QStringLiteral(", ") + state;
    if (name != accessibleName())
        setAccessibleName(name);
}

QColor TOrientedControl::faceBackground() const
{
    if (IsClass(parentWidget(), "TRadioPanel"))
        return static_cast<const TRadioPanel *>(parentWidget())->Color();
    return clBtnFace();
}

void TOrientedControl::paintEvent(QPaintEvent *)
{
    ErrorReport::guard([&] {
        const QSize faceSize = Orientation::isVertical(orientation) ? size().transposed() : size();
        if (faceSize.isEmpty()) {
            ShowBitmap = QImage();
        } else {
            if (DrawBitmap.size() != faceSize)
                DrawBitmap = QImage(faceSize, QImage::Format_RGB32);
            paintFace(DrawBitmap);
            ShowBitmap = turned(DrawBitmap, orientation);
        }

        // The resize asks for another paint, which draws the face at the new size.
        if (SwapPending) {
            SwapPending = false;
            if (Painted)
                resize(height(), width());
        }

        if (!ShowBitmap.isNull()) {
            QPainter screen(this);
            screen.drawImage(0, 0, ShowBitmap);
        }
        Painted = true;
    });
}

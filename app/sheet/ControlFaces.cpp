#include "ControlFaces.h"

#include "OrientedControl.h"

#include <QLabel>
#include <QPainter>

void ControlFaces::paint(QPainter &painter, const QWidget *control)
{
    painter.save();
    if (const auto *caption = qobject_cast<const QLabel *>(control)) {
        // As the sheet's own text: letter by letter, never a ligature.
        QFont font = caption->font();
        font.setStyleStrategy(QFont::PreferNoShaping);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(caption->geometry()), int(caption->alignment()) | Qt::TextDontClip, caption->text());
    } else if (const auto *face = qobject_cast<const OrientedControl *>(control)) {
        painter.translate(control->pos());
        face->PaintFace(painter);
    }
    painter.restore();
}

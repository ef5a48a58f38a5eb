#pragma once

#include "Orientation.h"

#include <QWidget>

class Canvas;
class QPainter;

// The drawing shared by the drawn controls: the face is drawn in its up layout and turned to the
// control's orientation. At one device pixel per control pixel it is drawn by the pixel rules
// into an image, turned as a whole image and copied to the screen; on a denser screen the same
// geometry is drawn scaled, as shapes and text at the screen's resolution. Turning a shown
// control between the horizontal and the vertical pair turns its box with it at the next paint;
// the first paint keeps the size the control was given, so code may set the orientation and
// then the matching size before the control is shown.
//
// Assistive technology hears the control by its accessible name: the Caption, what the control
// is ("Bias jumper"), then its state in words ("Bias jumper, closed"), kept current.
class OrientedControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Orientation::TOrientationType Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    Q_DISABLE_COPY_MOVE(OrientedControl)

    Orientation::TOrientationType Orientation() const;
    void setOrientation(Orientation::TOrientationType value);
    QString Caption() const { return caption; }
    void setCaption(const QString &value);

    // Paints the face as the control shows it now (its size, orientation, state and colours)
    // onto `painter`: the face's top-left corner at the painter's origin, `scale` units of the
    // painter to one pixel of the control. Where that makes one device pixel per control pixel
    // on an image, pixmap or widget, the result is the control's own picture pixel for pixel;
    // on anything else (a denser screen, a larger scale, a PDF or printer painter) the same
    // geometry is drawn scaled, as shapes and text, which a vector painter keeps as vectors.
    // The painter's state is left as it was given.
    void PaintFace(QPainter &painter, qreal scale = 1.0) const;

protected:
    explicit OrientedControl(QWidget *parent);

    // Draws the face in its up layout on `canvas`; `face` is its size, already turned for the
    // orientation.
    virtual void drawUpFace(Canvas &canvas, QSize face) const = 0;
    // The control's state in words, as assistive technology says it ("closed", "200").
    virtual QString StateText() const = 0;
    // Renames the control after a change of its state; a control calls it once constructed
    // and after every change of what StateText says.
    void UpdateAccessibleName();

    // The parent radio panel's colour, or the button face on any other parent.
    QColor faceBackground() const;

    void paintEvent(QPaintEvent *event) override;

private:
    Orientation::TOrientationType orientation = Orientation::otUp;
    bool SwapPending = false;
    bool Painted = false;
    QString caption;
};

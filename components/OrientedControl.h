#pragma once

#include "Orientation.h"

#include <QImage>
#include <QWidget>

// The drawing shared by the drawn controls: each paint draws the face in its up layout into
// DrawBitmap, turns it into ShowBitmap for the control's orientation and copies that to the
// screen. Turning a shown control between the horizontal and the vertical pair turns its box
// with it at the next paint; the first paint keeps the size the control was given, so code
// may set the orientation and then the matching size before the control is shown.
//
// A press and release of the left button inside the control is a click; the second press of
// a double click is not.
class TOrientedControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Orientation::TOrientationType Orientation READ Orientation WRITE setOrientation)

public:
    Q_DISABLE_COPY_MOVE(TOrientedControl)

    Orientation::TOrientationType Orientation() const;
    void setOrientation(Orientation::TOrientationType value);

protected:
    explicit TOrientedControl(QWidget *parent);

    // Draws the face in its up layout; `face` is already sized for the orientation.
    virtual void paintFace(QImage &face) = 0;
    // The user's click; a control that reacts to clicks overrides it.
    virtual void Click();

    // The parent radio panel's colour, or the button face on any other parent.
    QColor faceBackground() const;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Orientation::TOrientationType orientation = Orientation::otUp;
    bool SwapPending = false;
    bool Painted = false;
    bool leftPressed = false;
    QImage DrawBitmap;
    QImage ShowBitmap;
};

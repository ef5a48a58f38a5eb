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
// Assistive technology hears the control by its accessible name: the Caption, what the control
// is ("Bias jumper"), then its state in words ("Bias jumper, closed"), kept current.
class TOrientedControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Orientation::TOrientationType Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    Q_DISABLE_COPY_MOVE(TOrientedControl)

    Orientation::TOrientationType Orientation() const;
    void setOrientation(Orientation::TOrientationType value);
    QString Caption() const { return caption; }
    void setCaption(const QString &value);

protected:
    explicit TOrientedControl(QWidget *parent);

    // Draws the face in its up layout; `face` is already sized for the orientation.
    virtual void paintFace(QImage &face) = 0;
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
    QImage DrawBitmap;
    QImage ShowBitmap;
};

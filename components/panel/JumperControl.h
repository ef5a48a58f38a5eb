#pragma once

#include "OrientedControl.h"

#include <QColor>

// What the two- and three-pin jumpers share: the colours and border of the block, and the
// user's click. A press and release of the left button inside the control is a click; the
// second press of a double click is not, so a quick double click moves the jumper once.
// A click moves the state first and then fires OnClick, so its handlers read the new state;
// setting the state from code fires nothing.
//
// A jumper is a Tab stop, and Space is its click, so the card can be set from the keyboard.
// A click of the pointer takes no focus: the drawing only changes where the keyboard is, by a
// focus mark around the control that has the focus.
class JumperControl : public OrientedControl
{
    Q_OBJECT
    Q_PROPERTY(QColor BaseColor READ BaseColor WRITE setBaseColor)
    Q_PROPERTY(QColor PinColor READ PinColor WRITE setPinColor)
    Q_PROPERTY(QColor JumperColor READ JumperColor WRITE setJumperColor)
    Q_PROPERTY(Orientation::TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)

public:
    Q_DISABLE_COPY_MOVE(JumperControl)

    QColor BaseColor() const { return baseColor; }
    void setBaseColor(const QColor &value);
    QColor PinColor() const { return pinColor; }
    void setPinColor(const QColor &value);
    QColor JumperColor() const { return jumperColor; }
    void setJumperColor(const QColor &value);
    Orientation::TBorderStyle BorderStyle() const { return borderStyle; }
    void setBorderStyle(Orientation::TBorderStyle value);

    // The user's click, from the pointer or from assistive technology.
    void Press();

Q_SIGNALS:
    void OnClick(QObject *Sender);

protected:
    explicit JumperControl(QWidget *parent);

    // Moves the state on for a user's click.
    virtual void Click() = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // The opening of both faces: the background over the whole face, then the pen and brush of
    // the block in `fill`, outlined in black where the border style asks for one.
    void startFace(Canvas &canvas, QSize face, const QColor &fill) const;

private:
    QColor baseColor{0x80, 0x80, 0x80};
    QColor pinColor{0xFF, 0xFF, 0x00};
    QColor jumperColor{0x80, 0x00, 0x00};
    Orientation::TBorderStyle borderStyle = Orientation::bsSingle;
    bool leftPressed = false;
};

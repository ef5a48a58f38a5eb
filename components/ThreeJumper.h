#pragma once

#include "OrientedControl.h"

#include <QColor>

// A drawn three-pin jumper: a block with three pins in a row and a shunt over the left pair,
// the right pair or nowhere. A click moves the shunt on (open, left, right, open again, or
// left and right only when the open position is not allowed); OnClick follows, so its
// handlers read the new state. Setting the state from code fires nothing.
class TThreeJumper : public TOrientedControl
{
    Q_OBJECT
    Q_PROPERTY(Orientation::TJumperState JumperState READ JumperState WRITE setJumperState)
    Q_PROPERTY(QColor BaseColor READ BaseColor WRITE setBaseColor)
    Q_PROPERTY(QColor PinColor READ PinColor WRITE setPinColor)
    Q_PROPERTY(QColor JumperColor READ JumperColor WRITE setJumperColor)
    Q_PROPERTY(Orientation::TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE setAllowOpen)

public:
    explicit TThreeJumper(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TThreeJumper)

    Orientation::TJumperState JumperState() const;
    // jsOpen is refused while AllowOpen is false.
    void setJumperState(Orientation::TJumperState value);
    QColor BaseColor() const;
    void setBaseColor(const QColor &value);
    QColor PinColor() const;
    void setPinColor(const QColor &value);
    QColor JumperColor() const;
    void setJumperColor(const QColor &value);
    Orientation::TBorderStyle BorderStyle() const;
    void setBorderStyle(Orientation::TBorderStyle value);
    bool AllowOpen() const;
    // Forbidding the open position moves an open shunt to the left pair.
    void setAllowOpen(bool value);

Q_SIGNALS:
    void OnClick(QObject *Sender);

protected:
    void paintFace(QImage &face) override;
    void Click() override;

private:
    Orientation::TJumperState jumperState = Orientation::jsOpen;
    QColor baseColor{0x80, 0x80, 0x80};
    QColor pinColor{0xFF, 0xFF, 0x00};
    QColor jumperColor{0x80, 0x00, 0x00};
    Orientation::TBorderStyle borderStyle = Orientation::bsSingle;
    bool allowOpen = true;
};

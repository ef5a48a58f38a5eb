#pragma once

#include "OrientedControl.h"

#include <QColor>

// A drawn two-pin jumper: a block with two pins, bare (open) or covered by a shunt (closed).
// A click reverses it; on a radio panel whose radio group is on, the click then makes it the
// panel's only closed jumper. OnClick follows, so its handlers read the new state. Setting
// the state from code fires nothing.
class TTwoJumper : public TOrientedControl
{
    Q_OBJECT
    Q_PROPERTY(bool Closed READ Closed WRITE setClosed)
    Q_PROPERTY(QColor BaseColor READ BaseColor WRITE setBaseColor)
    Q_PROPERTY(QColor PinColor READ PinColor WRITE setPinColor)
    Q_PROPERTY(QColor JumperColor READ JumperColor WRITE setJumperColor)
    Q_PROPERTY(Orientation::TBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)

public:
    explicit TTwoJumper(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TTwoJumper)

    bool Closed() const;
    void setClosed(bool value);
    QColor BaseColor() const;
    void setBaseColor(const QColor &value);
    QColor PinColor() const;
    void setPinColor(const QColor &value);
    QColor JumperColor() const;
    void setJumperColor(const QColor &value);
    Orientation::TBorderStyle BorderStyle() const;
    void setBorderStyle(Orientation::TBorderStyle value);

Q_SIGNALS:
    void OnClick(QObject *Sender);

protected:
    void paintFace(QImage &face) override;
    void Click() override;

private:
    bool closed = false;
    QColor baseColor{0x80, 0x80, 0x80};
    QColor pinColor{0xFF, 0xFF, 0x00};
    QColor jumperColor{0x80, 0x00, 0x00};
    Orientation::TBorderStyle borderStyle = Orientation::bsSingle;
};

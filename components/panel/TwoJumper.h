#pragma once

#include "JumperControl.h"

// A drawn two-pin jumper: a block with two pins, bare (open) or covered by a shunt (closed).
// A click reverses it; on a radio panel whose radio group is on, the click then makes it the
// panel's only closed jumper. Assistive technology hears it as "<Caption>, closed" or
// "<Caption>, open".
class TTwoJumper : public JumperControl
{
    Q_OBJECT
    Q_PROPERTY(bool Closed READ Closed WRITE setClosed)

public:
    explicit TTwoJumper(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TTwoJumper)

    bool Closed() const;
    void setClosed(bool value);

protected:
    void drawUpFace(Canvas &canvas, QSize face) const override;
    QString StateText() const override;
    void Click() override;

private:
    bool closed = false;
};

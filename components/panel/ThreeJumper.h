#pragma once

#include "JumperControl.h"

// A drawn three-pin jumper: a block with three pins in a row and a shunt over the left pair,
// the right pair or nowhere. A click moves the shunt on (open, left, right, open again, or
// left and right only when the open position is not allowed). Assistive technology hears it
// as "<Caption>, " followed by the words for the shunt's position (OpenText, LeftText,
// RightText), so a page can name the positions by what they select ("IRQ 5, port B").
class TThreeJumper : public JumperControl
{
    Q_OBJECT
    Q_PROPERTY(Orientation::TJumperState JumperState READ JumperState WRITE setJumperState)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE setAllowOpen)
    Q_PROPERTY(QString OpenText READ OpenText WRITE setOpenText)
    Q_PROPERTY(QString LeftText READ LeftText WRITE setLeftText)
    Q_PROPERTY(QString RightText READ RightText WRITE setRightText)

public:
    explicit TThreeJumper(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TThreeJumper)

    Orientation::TJumperState JumperState() const;
    // jsOpen is refused while AllowOpen is false.
    void setJumperState(Orientation::TJumperState value);
    bool AllowOpen() const;
    // Forbidding the open position moves an open shunt to the left pair.
    void setAllowOpen(bool value);
    QString OpenText() const;
    void setOpenText(const QString &value);
    QString LeftText() const;
    void setLeftText(const QString &value);
    QString RightText() const;
    void setRightText(const QString &value);

protected:
    void drawUpFace(Canvas &canvas, QSize face) const override;
    QString StateText() const override;
    void Click() override;

private:
    void setStateWord(QString &word, const QString &value);

    Orientation::TJumperState jumperState = Orientation::jsOpen;
    bool allowOpen = true;
    QString openText = QStringLiteral("open");
    QString leftText = QStringLiteral("left");
    QString rightText = QStringLiteral("right");
};

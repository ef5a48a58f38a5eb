#pragma once

#include "OrientedControl.h"

#include <QColor>
#include <QString>

// A drawn, display-only address DIP switch: a black body with a row of slide switches, each
// labelled with the address line it sets, the knob of each at the ON (upper) or OFF side.
// It is given the address as hexadecimal text and keeps only the bits its switches set.
// Assistive technology hears it as "<Caption>, " followed by the address it shows, described by
// the knobs' positions in words, which are its tooltip too.
class TBaseAddress : public OrientedControl
{
    Q_OBJECT
    Q_PROPERTY(QColor SwitchColor READ SwitchColor WRITE setSwitchColor)
    Q_PROPERTY(bool OnIsOne READ OnIsOne WRITE setOnIsOne)
    Q_PROPERTY(bool LeftToRight READ LeftToRight WRITE setLeftToRight)
    Q_PROPERTY(int NumSwitches READ NumSwitches WRITE setNumSwitches)
    Q_PROPERTY(QString BaseAddressStr READ BaseAddressStr WRITE setBaseAddressStr)

public:
    explicit TBaseAddress(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TBaseAddress)

    QColor SwitchColor() const;
    void setSwitchColor(const QColor &value);
    // false: a 0 bit is ON; true: a 1 bit is ON.
    bool OnIsOne() const;
    void setOnIsOne(bool value);
    // false: the leftmost switch sets the lowest bit; true: it sets bit 9.
    bool LeftToRight() const;
    void setLeftToRight(bool value);
    int NumSwitches() const;
    // Counts outside 1 to 10 have no picture and are refused. A new count applies to the
    // drawing at once and to the address only at its next write.
    void setNumSwitches(int value);
    // The address the switches show, in canonical hexadecimal; it may differ from the text
    // written. A text without digits is ignored; one of more than eight significant digits
    // throws ConversionError and changes nothing.
    QString BaseAddressStr() const;
    void setBaseAddressStr(const QString &value);
    quint32 AddressValue() const;
    // The knobs in words, switch by switch from the left of the face, each named by its label:
    // "A3 on, A4 on, ..., A9 off". Read to users who cannot see the drawing, and printed beside it.
    QString PositionsText() const;

protected:
    void drawUpFace(Canvas &canvas, QSize face) const override;
    QString StateText() const override;

private:
    QFont labelFont() const;
    // Whether switch i, counted from the left of the face, is ON.
    bool KnobIsOn(int i) const;
    void UpdatePositions();

    QColor switchColor{0xFF, 0xFF, 0xFF};
    bool onIsOne = false;
    bool leftToRight = false;
    int numSwitches = 7;
    quint32 addressValue = 0;
    QString baseAddressStr = QStringLiteral("0");
};

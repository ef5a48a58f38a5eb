#include "BaseAddress.h"

#include "AccessibleControl.h"
#include "Canvas.h"
#include "HexAddress.h"
#include "LayoutFont.h"
#include "StoreAndRepaint.h"

#include <QAccessible>
#include <QStringList>

#include <cmath>

namespace {

// Assistive technology hears the switch as a picture named with the address it shows; it takes
// no press, as the switch takes no click.
QAccessibleInterface *accessibleSwitch(const QString &, QObject *object)
{
    if (auto *address = qobject_cast<TBaseAddress *>(object))
        return new AccessibleControl(address, QAccessible::Graphic);
    return nullptr;
}

} // namespace

TBaseAddress::TBaseAddress(QWidget *parent) : OrientedControl(parent)
{
    // Installing the same factory again is ignored.
    QAccessible::installFactory(accessibleSwitch);
    resize(102, 61);
    UpdateAccessibleName();
    UpdatePositions();
}

QColor TBaseAddress::SwitchColor() const
{
    return switchColor;
}

void TBaseAddress::setSwitchColor(const QColor &value)
{
    storeAndRepaint(this, switchColor, value);
}

bool TBaseAddress::OnIsOne() const
{
    return onIsOne;
}

void TBaseAddress::setOnIsOne(bool value)
{
    if (storeAndRepaint(this, onIsOne, value))
        UpdatePositions();
}

bool TBaseAddress::LeftToRight() const
{
    return leftToRight;
}

void TBaseAddress::setLeftToRight(bool value)
{
    if (storeAndRepaint(this, leftToRight, value))
        UpdatePositions();
}

int TBaseAddress::NumSwitches() const
{
    return numSwitches;
}

void TBaseAddress::setNumSwitches(int value)
{
    if (value >= 1 && value <= 10 && storeAndRepaint(this, numSwitches, value))
        UpdatePositions();
}

QString TBaseAddress::BaseAddressStr() const
{
    return baseAddressStr;
}

void TBaseAddress::setBaseAddressStr(const QString &value)
{
    const std::optional<quint32> read = HexAddress::read(value, numSwitches);
    if (!read || *read == addressValue)
        return;
    addressValue = *read;
    baseAddressStr = HexAddress::toText(addressValue);
    UpdateAccessibleName();
    UpdatePositions();
    update();
}

QString TBaseAddress::StateText() const
{
    return baseAddressStr;
}

quint32 TBaseAddress::AddressValue() const
{
    return addressValue;
}

bool TBaseAddress::KnobIsOn(int i) const
{
    const quint32 bit = 1u << (leftToRight ? 9 - i : 10 - numSwitches + i);
    return ((addressValue & bit) != 0) == onIsOne;
}

QString TBaseAddress::PositionsText() const
{
    QStringList words;
    for (int i = 0; i < numSwitches; ++i)
        words << QStringLiteral("A%1 %2")
                     .arg(10 - numSwitches + i)
                     .arg(KnobIsOn(i) ? QStringLiteral("on") : QStringLiteral("off"));
    return words.join(QStringLiteral(", "));
}

// A screen reader hears the positions as the switch's description, and the pointer shows them
// as its tooltip. Qt announces every description it is given, so an unchanged one is not set again.
void TBaseAddress::UpdatePositions()
{
    const QString positions = PositionsText();
    if (positions == accessibleDescription())
        return;
    setAccessibleDescription(positions);
    setToolTip(positions);
}

// The labels are 8 points on the screen's density: a pixel size of 11 at 96 pixels per inch.
QFont TBaseAddress::labelFont() const
{
    return LayoutFont::make(QStringLiteral("MS Sans Serif"), (8 * logicalDpiY() + 36) / 72);
}

void TBaseAddress::drawUpFace(Canvas &canvas, QSize face) const
{
    const int w = face.width();
    const int h = face.height();
    const int n = numSwitches;
    const QFont font = labelFont();
    const int fh = font.pixelSize();

    const int yb = h - (2 * fh + 1);
    canvas.setPen(Qt::black);
    canvas.setBrush(Qt::black);
    canvas.rectangle(0, 0, w, yb);

    canvas.setPenStyle(Canvas::PenStyle::Clear);
    canvas.setBrush(QColor(0x00, 0x80, 0x00));
    canvas.rectangle(0, yb, w, h);
    canvas.setPenStyle(Canvas::PenStyle::Solid);

    canvas.setFont(font, Qt::white);
    canvas.textOut(0, 0, QStringLiteral("ON"));

    const int sb = yb - 3;
    const int kh = int(std::trunc(((yb - 16) / 2) * 0.85));
    const int sw = int(std::trunc((w - 3) / double(n + 1)));
    const int gap = int(std::trunc((w - 3 - n * sw) / double(n))) + 1;
    const int pitch = sw + gap - 1;
    canvas.setBrush(QColor(0x80, 0x80, 0x80));
    for (int i = 0; i < n; ++i) {
        const int x = i * pitch + gap;
        canvas.rectangle(x, 13, x + sw, sb);
    }

    // Both label rows are centred with the width of "A", so letter and digit stand one above
    // the other whatever the digit's width.
    const int letterWidth = canvas.textWidth(QStringLiteral("A"));
    canvas.setBrush(switchColor);
    for (int i = 0; i < n; ++i) {
        const int x = i * pitch + gap;
        const int a = x + sw / 2 - letterWidth / 2;
        canvas.textOut(a, yb, QStringLiteral("A"));
        canvas.textOut(a, yb + fh - 1, QString::number(10 - n + i));

        if (KnobIsOn(i))
            canvas.rectangle(x, 13, x + sw, 13 + kh);
        else
            canvas.rectangle(x, sb - kh, x + sw, sb);
    }
}

#include "JumperControl.h"

#include "AccessibleJumper.h"
#include "Canvas.h"
#include "ErrorReport.h"
#include "StoreAndRepaint.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

QAccessibleInterface *accessibleJumper(const QString &, QObject *object)
{
    if (auto *jumper = qobject_cast<JumperControl *>(object))
        return new AccessibleJumper(jumper);
    return nullptr;
}

} // namespace

JumperControl::JumperControl(QWidget *parent) : OrientedControl(parent)
{
    // Installing the same factory again is ignored.
    QAccessible::installFactory(accessibleJumper);
    setFocusPolicy(Qt::TabFocus);
}

void JumperControl::setBaseColor(const QColor &value)
{
    storeAndRepaint(this, baseColor, value);
}

void JumperControl::setPinColor(const QColor &value)
{
    storeAndRepaint(this, pinColor, value);
}

void JumperControl::setJumperColor(const QColor &value)
{
    storeAndRepaint(this, jumperColor, value);
}

void JumperControl::setBorderStyle(Orientation::TBorderStyle value)
{
    storeAndRepaint(this, borderStyle, value);
}

void JumperControl::Press()
{
    Click();
    Q_EMIT OnClick(this);
}

void JumperControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed = true;
    event->accept();
}

void JumperControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool clicked = leftPressed && rect().contains(event->position().toPoint());
    leftPressed = false;
    if (clicked)
        ErrorReport::guard([&] { Press(); });
}

// The second press of a double click arrives as this event instead of a press, and its release
// must not count as a click. Should a platform send the press first as well, it is dropped here.
void JumperControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    leftPressed = false;
    event->accept();
}

void JumperControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        OrientedControl::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        ErrorReport::guard([&] { Press(); });
}

void JumperControl::paintEvent(QPaintEvent *event)
{
    OrientedControl::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.backgroundColor = faceBackground();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

void JumperControl::startFace(Canvas &canvas, QSize face, const QColor &fill) const
{
    const QColor background = faceBackground();
    canvas.setPen(background);
    canvas.setBrush(background);
    canvas.rectangle(0, 0, face.width(), face.height());
    canvas.setPen(BorderStyle() == Orientation::bsSingle ? QColor(Qt::black) : fill);
    canvas.setBrush(fill);
}

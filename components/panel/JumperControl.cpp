/*
 * Turns a left click or Space into one step of a jumper and adds the focus mark to its face. The
 * pointer and keyboard handlers meet in Press, which runs the derived class's Click and then emits
 * OnClick; leftPressed links a press to its release. The setters store what the derived face reads
 * at the next paint.
 */
#include "JumperControl.h"

#include "AccessibleJumper.h"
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
    // Both jumper kinds match through this base; for another object the null lets Qt try its
    // remaining factories.
    if (auto *jumper = qobject_cast<TJumperControl *>(object))
        return new TAccessibleJumper(jumper);
    return nullptr;
}

} // namespace

TJumperControl::TJumperControl(QWidget *parent) : TOrientedControl(parent)
{
    // Installing the same factory again is ignored.
    QAccessible::installFactory(accessibleJumper);
    setFocusPolicy(Qt::TabFocus);
}

void TJumperControl::setBaseColor(const QColor &value)
{
    storeAndRepaint(this, baseColor, value);
}

void TJumperControl::setPinColor(const QColor &value)
{
    storeAndRepaint(this, pinColor, value);
}

void TJumperControl::setJumperColor(const QColor &value)
{
    storeAndRepaint(this, jumperColor, value);
}

void TJumperControl::setBorderStyle(Orientation::TBorderStyle value)
{
    storeAndRepaint(this, borderStyle, value);
}

void TJumperControl::Press()
{
    // On a radio panel Click can fire OnRadioChange, which then comes before OnClick.
    Click();
    Q_EMIT OnClick(this);
}

void TJumperControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed = true;
    event->accept();
}

void TJumperControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends the release to the widget that took the press even if the pointer has left it,
    // hence the position test.
    const bool clicked = leftPressed && rect().contains(event->position().toPoint());
    leftPressed = false;
    if (clicked)
        ErrorReport::guard([&] { Press(); });
}

// The second press of a double click arrives as this event instead of a press, and its release
// must not count as a click. Should a platform send the press first as well, it is dropped here.
void TJumperControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    leftPressed = false;
    event->accept();
}

void TJumperControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        TOrientedControl::keyPressEvent(event);
        return;
    }
    event->accept();
    // Holding Space moves the jumper once; its repeats are accepted but do nothing.
    if (!event->isAutoRepeat())
        ErrorReport::guard([&] { Press(); });
}

void TJumperControl::paintEvent(QPaintEvent *event)
{
    // The face comes first, as it would cover the mark; a picture made through PaintFace has no
    // mark.
    TOrientedControl::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.backgroundColor = faceBackground();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

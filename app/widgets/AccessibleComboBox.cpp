#include "AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

AccessibleComboBox::AccessibleComboBox(QComboBox *combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox), SpokenText([this] { return shownText(); })
{
}

QComboBox *AccessibleComboBox::comboBox() const
{
    return static_cast<QComboBox *>(widget());
}

QString AccessibleComboBox::shownText() const
{
    const QComboBox *combo = comboBox();
    return combo->lineEdit() ? combo->lineEdit()->text() : combo->currentText();
}

QString AccessibleComboBox::DrawingText(const QComboBox *combo)
{
    QStringList names;
    if (!combo->parentWidget())
        return {};
    for (QObject *sibling : combo->parentWidget()->children()) {
        auto *control = qobject_cast<QWidget *>(sibling);
        if (!control || control == combo || control->isWindow())
            continue;
        const QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        if (face && (face->role() == QAccessible::Button || face->role() == QAccessible::Graphic))
            names << face->text(QAccessible::Name);
    }
    return names.join(QStringLiteral("; "));
}

void *AccessibleComboBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface && !comboBox()->lineEdit())
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleComboBox::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value:
        return shownText();
    case QAccessible::Description:
        if (comboBox()->accessibleDescription().isEmpty())
            return DrawingText(comboBox());
        break;
    case QAccessible::Accelerator:
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    default:
        break;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleComboBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = comboBox()->lineEdit() != nullptr;
    return state;
}

int AccessibleComboBox::childCount() const
{
    return comboBox()->lineEdit() ? 2 : 1;
}

QAccessibleInterface *AccessibleComboBox::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1 && comboBox()->lineEdit())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->object() == comboBox()->view())
        return 0;
    if (comboBox()->lineEdit() && child->object() == comboBox()->lineEdit())
        return 1;
    return -1;
}

// The edit field never takes the focus itself (the box is its focus proxy), yet it is where the
// user types, so it is the focused child of an editable box.
QAccessibleInterface *AccessibleComboBox::focusChild() const
{
    return comboBox()->lineEdit() ? child(1) : nullptr;
}

QStringList AccessibleComboBox::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void AccessibleComboBox::doAction(const QString &actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}

QStringList AccessibleComboBox::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == showMenuAction() || actionName == pressAction())
        return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
    return {};
}

#include "AccessibleControl.h"

#include "ErrorReport.h"

#include <QWidget>

AccessibleControl::AccessibleControl(QWidget *control, QAccessible::Role role, std::function<void()> press)
    : QAccessibleWidget(control, role), m_press(std::move(press))
{
}

QStringList AccessibleControl::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (m_press)
        names << pressAction();
    return names;
}

void AccessibleControl::doAction(const QString &actionName)
{
    if (!m_press || actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (widget()->isEnabled())
        ErrorReport::guard(m_press);
}

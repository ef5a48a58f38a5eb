/*
 * Adds one press action to those of QAccessibleWidget when a callback was given; other action
 * names go to the base class.
 */
#include "AccessibleControl.h"

#include "ErrorReport.h"

#include <QWidget>

TAccessibleControl::TAccessibleControl(QWidget *control, QAccessible::Role role, std::function<void()> press)
    : QAccessibleWidget(control, role), m_press(std::move(press))
{
}

QStringList TAccessibleControl::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (m_press)
        names << pressAction();
    return names;
}

void TAccessibleControl::doAction(const QString &actionName)
{
    if (!m_press || actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // The guard reports what the callback throws, so no exception reaches the accessibility
    // caller.
    if (widget()->isEnabled())
        ErrorReport::guard(m_press);
}

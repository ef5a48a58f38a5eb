#pragma once

#include <QAccessibleWidget>

#include <functional>

// What assistive technology sees of a control the program draws itself, which Qt would show as a
// bare widget that a screen reader passes over as filler: the role it really plays and, for a
// control the user clicks, a press action that does what the click does. A disabled control
// takes no press, as it takes no click.
class AccessibleControl : public QAccessibleWidget
{
public:
    AccessibleControl(QWidget *control, QAccessible::Role role, std::function<void()> press = {});
    Q_DISABLE_COPY_MOVE(AccessibleControl)

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    std::function<void()> m_press;
};

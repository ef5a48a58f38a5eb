#include "AccessibleJumper.h"

#include "ErrorReport.h"
#include "JumperControl.h"

TAccessibleJumper::TAccessibleJumper(TJumperControl *jumper) : QAccessibleWidget(jumper, QAccessible::Button) {}

QStringList TAccessibleJumper::actionNames() const
{
    return QAccessibleWidget::actionNames() << pressAction();
}

// A disabled jumper takes no pointer clicks, so it takes no press either.
void TAccessibleJumper::doAction(const QString &actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (jumper()->isEnabled())
        ErrorReport::guard([this] { jumper()->Press(); });
}

QAccessibleInterface *TAccessibleJumper::Factory(const QString &, QObject *object)
{
    if (auto *jumper = qobject_cast<TJumperControl *>(object))
        return new TAccessibleJumper(jumper);
    return nullptr;
}

TJumperControl *TAccessibleJumper::jumper() const
{
    return static_cast<TJumperControl *>(widget());
}

#include "AccessibleJumper.h"

#include "JumperControl.h"

AccessibleJumper::AccessibleJumper(JumperControl *jumper)
    : AccessibleControl(jumper, QAccessible::Button, [jumper] { jumper->Press(); }),
      SpokenText([jumper] { return jumper->accessibleName(); })
{
}

void *AccessibleJumper::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return AccessibleControl::interface_cast(type);
}

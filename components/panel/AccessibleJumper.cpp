/*
 * Presses run the jumper's Press(), and the spoken text is its accessible name, read at each
 * query.
 */
#include "AccessibleJumper.h"

#include "JumperControl.h"

TAccessibleJumper::TAccessibleJumper(TJumperControl *jumper)
    : TAccessibleControl(jumper, QAccessible::Button, [jumper] { jumper->Press(); }),
      TSpokenText([jumper] { return jumper->accessibleName(); })
{
}

void *TAccessibleJumper::interface_cast(QAccessible::InterfaceType type)
{
    // The cast selects the text base's own address, which a void pointer could not recover later.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return TAccessibleControl::interface_cast(type);
}

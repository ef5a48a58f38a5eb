#pragma once

#include "AccessibleControl.h"
#include "SpokenText.h"

class JumperControl;

// What assistive technology sees of a jumper: a button whose press is the user's click, whose
// name says its state, and whose read-only text is that name, so that a screen reader can be told
// the new state while the jumper keeps the focus.
class AccessibleJumper : public AccessibleControl, public SpokenText
{
public:
    explicit AccessibleJumper(JumperControl *jumper);
    Q_DISABLE_COPY_MOVE(AccessibleJumper)

    void *interface_cast(QAccessible::InterfaceType type) override;
};

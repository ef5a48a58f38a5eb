#pragma once

#include "AccessibleControl.h"
#include "SpokenText.h"

class TJumperControl;

// What assistive technology sees of a jumper: a button whose press is the user's click, whose
// name says its state, and whose read-only text is that name, so that a screen reader can be told
// the new state while the jumper keeps the focus.
class TAccessibleJumper : public TAccessibleControl, public TSpokenText
{
public:
    explicit TAccessibleJumper(TJumperControl *jumper);
    Q_DISABLE_COPY_MOVE(TAccessibleJumper)

    void *interface_cast(QAccessible::InterfaceType type) override;
};

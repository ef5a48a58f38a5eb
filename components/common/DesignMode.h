#pragma once

// Behaviour that only serves the editing of layouts (dashed frames, confirmation boxes,
// rescaling) stays in the controls but is switched off while the program runs. No designer
// hosts these controls, so the flag is false unless a test turns it on.
namespace DesignMode {

bool isOn();
void setOn(bool on);

} // namespace DesignMode

/*
 * Keeps one process-wide flag that setOn() writes and isOn() reads.
 */
#include "DesignMode.h"

namespace DesignMode {
namespace {
bool designing = false;
}

bool isOn()
{
    return designing;
}

void setOn(bool on)
{
    designing = on;
}

} // namespace DesignMode

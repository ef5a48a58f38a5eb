#include "WindowFrame.h"

#include <QWindow>

namespace {

bool measuredFramesIgnored = false;

} // namespace

QMargins frameOf(const QWidget *window)
{
    if (measuredFramesIgnored)
        return {};
    if (const QWindow *native = window->windowHandle())
        return native->frameMargins();
    return {};
}

void setMeasuredFramesIgnored(bool ignored)
{
    measuredFramesIgnored = ignored;
}

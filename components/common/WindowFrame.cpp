#include "WindowFrame.h"

#include <QWindow>

namespace {

bool measuredFramesIgnored = false;

} // namespace

QMargins frameOf(const QWidget *window)
{
    return frameOf(window->windowHandle());
}

QMargins frameOf(const QWindow *window)
{
    if (measuredFramesIgnored || !window)
        return {};
    return window->frameMargins();
}

void setMeasuredFramesIgnored(bool ignored)
{
    measuredFramesIgnored = ignored;
}

/*
 * Gives a window's native frame margins, or none while frames are untold or no native window
 * exists.
 */
#include "WindowFrame.h"

#include <QWindow>

namespace {

bool framesUntold = false;

} // namespace

QMargins frameOf(const QWidget *window)
{
    if (framesUntold)
        return {};
    if (const QWindow *native = window->windowHandle())
        return native->frameMargins();
    return {};
}

void setFramesUntold(bool untold)
{
    framesUntold = untold;
}

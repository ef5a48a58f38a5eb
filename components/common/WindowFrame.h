#pragma once

#include <QMargins>
#include <QWidget>
#include <QWindow>

// The frame around a window on each side: none before the window manager has framed it, and none
// at all without a window manager. The native window reads the frame the window manager
// announces each time it changes; the widget's own frame geometry may still hold the one from
// before.
inline QMargins frameOf(const QWidget *window)
{
    if (const QWindow *native = window->windowHandle())
        return native->frameMargins();
    return {};
}

#include "ToolWindowsOffTaskbar.h"

#include "WindowSystem.h"

#include <QEvent>
#include <QWidget>

ToolWindowsOffTaskbar::ToolWindowsOffTaskbar(QObject *parent) : QObject(parent)
{
}

bool ToolWindowsOffTaskbar::eventFilter(QObject *watched, QEvent *event)
{
    // A widget's show event comes before its native window is mapped, which is when the window
    // manager reads the window's state; a spontaneous one is the manager mapping it again.
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && window->windowType() == Qt::Tool)
            WindowSystem::keepOffTaskbar(window);
    }
    return QObject::eventFilter(watched, event);
}

#pragma once

#include <QObject>

// Keeps the program's tool windows (the option popups, the help and the support windows) off the
// taskbar and the pager: watching the application, it asks the window manager for that just
// before each such window is shown, so the components that make them need no X11 of their own.
class ToolWindowsOffTaskbar : public QObject
{
    Q_OBJECT

public:
    explicit ToolWindowsOffTaskbar(QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(ToolWindowsOffTaskbar)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

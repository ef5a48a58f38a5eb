#include "ExitWhenShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

TExitWhenShown::TExitWhenShown(Target target, QObject *parent) : QObject(parent), m_target(std::move(target))
{
    // The window is built by the program itself: only the application sees all its events.
    QCoreApplication::instance()->installEventFilter(this);
}

int TExitWhenShown::run(int limitMs)
{
    QTimer::singleShot(limitMs, this, [] {
        std::fputs("The awaited window was not shown in time.\n", stderr);
        QCoreApplication::exit(1);
    });
    return QCoreApplication::exec();
}

bool TExitWhenShown::eventFilter(QObject *watched, QEvent *event)
{
    // exit() rather than quit(): quit() first closes every window, which is no part of start-up.
    if (event->type() == QEvent::Show && watched->isWidgetType() && watched == m_target())
        QCoreApplication::exit(0);
    return QObject::eventFilter(watched, event);
}

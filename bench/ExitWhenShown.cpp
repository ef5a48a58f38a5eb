#include "ExitWhenShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

TExitWhenShown::TExitWhenShown(Target target, End end, QObject *parent)
    : QObject(parent), m_target(std::move(target)), m_end(end)
{
    // The window is built by the program itself: only the application sees all its events.
    QCoreApplication::instance()->installEventFilter(this);
}

TExitWhenShown::End TExitWhenShown::endFromArguments(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--first-frame") == 0)
            return End::Painted;
    }
    return End::Shown;
}

void TExitWhenShown::run(int limitMs)
{
    int status = 0;
    if (!m_reached) {
        QTimer::singleShot(limitMs, this, [] {
            std::fputs("The awaited window was not shown in time.\n", stderr);
            QCoreApplication::exit(1);
        });
        status = QCoreApplication::exec();
    }
    std::fflush(nullptr);
    std::_Exit(status);
}

bool TExitWhenShown::eventFilter(QObject *watched, QEvent *event)
{
    // exit() rather than quit(): quit() first closes every window, which is no part of start-up.
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto *widget = static_cast<const QWidget *>(watched);
    if (m_end == End::Shown && event->type() == QEvent::Show && widget == m_target())
        reached();
    // The first paint of any widget in the window starts its first frame; the loop only ends
    // once that whole frame, every widget and the flush to the screen, is done. (A window
    // that draws nothing itself, as the floor's, gets no paint event of its own.)
    if (m_end == End::Painted && event->type() == QEvent::Paint && widget->window() == m_target())
        reached();
    return QObject::eventFilter(watched, event);
}

void TExitWhenShown::reached()
{
    m_reached = true;
    QCoreApplication::exit(0);
}

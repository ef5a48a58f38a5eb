#include "RestorePlacement.h"

#include "ErrorReport.h"
#include "RestoredFrame.h"
#include "WindowFrame.h"
#include "WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

RestorePlacement::RestorePlacement(QWidget *window)
    : QObject(window), window(*window), layoutSize(window->size()), settle(new QTimer(this))
{
    settle->setSingleShot(true);
    settle->setInterval(SettleMs);
    connect(settle, &QTimer::timeout, this, [this] { ErrorReport::guard([this] { place(); }); });
    window->installEventFilter(this);
}

void RestorePlacement::showMaximized()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window.showMaximized();
        return;
    }
    const QRect workArea = screen->availableGeometry();
    frame = RestoredFrame::centredOn(workArea, layoutSize);
    if (WindowSystem::managerPlacesWindows()) {
        // The frame is unknown until the window is mapped; the first restore places the window
        // again with it.
        window.move(frame.topLeft());
        window.resize(frame.size());
    } else {
        // Without a window manager nothing applies the maximised state: the window fills the work
        // area itself. A manager started later takes the window as maximised at this size and
        // would keep that size on the first restore, so that restore is handled as under a manager.
        window.setGeometry(workArea);
    }
    awaitingRestore = true;
    window.showMaximized();
}

bool RestorePlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window)
        return QObject::eventFilter(watched, event);
    const bool restored = window.windowState() == Qt::WindowNoState;
    if (event->type() == QEvent::WindowStateChange && awaitingRestore && restored &&
        static_cast<QWindowStateChangeEvent *>(event)->oldState().testFlag(Qt::WindowMaximized)) {
        // The window still has its maximised place here; the manager's moves come after. The work
        // area is read again: a desktop's panels may have taken their room since the start.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            frame = RestoredFrame::centredOn(screen->availableGeometry(), layoutSize);
        awaitingRestore = false;
        triesLeft = Tries;
        settle->start();
    } else if (triesLeft > 0 && restored && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        settle->start();
    }
    return QObject::eventFilter(watched, event);
}

void RestorePlacement::place()
{
    if (triesLeft <= 0 || window.windowState() != Qt::WindowNoState)
        return;
    const QMargins margins = frameOf(&window);
    if (window.geometry().marginsAdded(margins) == frame) {
        triesLeft = 0;
        return;
    }
    --triesLeft;
    window.setGeometry(frame.marginsRemoved(margins));
}

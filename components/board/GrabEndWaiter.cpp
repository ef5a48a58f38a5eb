#include "GrabEndWaiter.h"

#include "ErrorReport.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

void GrabEndWaiter::Await(QWidget *watcher, std::function<void()> check)
{
    QWidget *grab = QApplication::activePopupWidget();
    if (!watcher || !grab)
        return;
    for (const GrabEndWaiter *waiting : watcher->findChildren<GrabEndWaiter *>(Qt::FindDirectChildrenOnly)) {
        if (waiting->m_grab == grab)
            return;
    }
    new GrabEndWaiter(watcher, grab, std::move(check));
}

GrabEndWaiter::GrabEndWaiter(QWidget *watcher, QWidget *grab, std::function<void()> check)
    : QObject(watcher), m_grab(grab), m_check(std::move(check))
{
    grab->installEventFilter(this);
    connect(grab, &QObject::destroyed, this, &GrabEndWaiter::GrabHidden);
}

GrabEndWaiter::~GrabEndWaiter()
{
    if (m_grab)
        m_grab->removeEventFilter(this);
}

bool GrabEndWaiter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grab && event->type() == QEvent::Hide)
        GrabHidden();
    return false;
}

void GrabEndWaiter::GrabHidden()
{
    if (m_grab)
        m_grab->removeEventFilter(this);
    m_grab = nullptr;
    // The closing menu is still the grabbing popup while it hides; look once it has gone. A
    // submenu that closes hands the grab back to its parent menu, which is awaited in turn.
    auto *watcher = static_cast<QWidget *>(parent());
    QTimer::singleShot(0, this, [this, watcher] {
        std::function<void()> check = std::move(m_check);
        deleteLater();
        if (QApplication::activePopupWidget())
            Await(watcher, std::move(check));
        else
            ErrorReport::guard(check);
    });
}

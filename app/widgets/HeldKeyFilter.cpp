#include "HeldKeyFilter.h"

#include <QKeyEvent>
#include <QMenu>

bool HeldKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || event->spontaneous() || !qobject_cast<QMenu *>(watched))
        return false;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

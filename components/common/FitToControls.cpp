#include "FitToControls.h"

#include <QWidget>

void FitToControls(QWidget *window)
{
    QList<QWidget *> controls;
    QRect bounds;
    for (QObject *child : window->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        // The window itself may not be shown yet: what counts is whether the control would be.
        if (!control || control->isWindow() || !control->isVisibleTo(window))
            continue;
        controls.append(control);
        bounds = bounds.united(control->geometry());
    }
    if (controls.isEmpty())
        return;
    for (QWidget *control : controls)
        control->move(control->pos() - bounds.topLeft());
    window->resize(bounds.size());
}

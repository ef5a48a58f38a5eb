#include "CentreOnOwner.h"

#include <QWidget>

void CentreOnOwner(QWidget *window)
{
    if (!window->parentWidget())
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(window->parentWidget()->window()->frameGeometry().center());
    window->move(frame.topLeft());
}

void ShowOverOwner(QWidget *window, bool &placed)
{
    if (!placed && window->parentWidget()) {
        placed = true;
        CentreOnOwner(window);
    }
    window->raise();
    window->activateWindow();
}

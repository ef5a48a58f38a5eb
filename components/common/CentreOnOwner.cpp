#include "CentreOnOwner.h"

#include <QGuiApplication>
#include <QWidget>

void CentreOnOwner(QWidget *window)
{
    if (!window->parentWidget())
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(window->parentWidget()->window()->frameGeometry().center());
    window->move(frame.topLeft());
}

namespace {

// Whether the middle of the window's frame lies on the screen its owner is on.
bool onOwnersScreen(const QWidget *window)
{
    return QGuiApplication::screenAt(window->frameGeometry().center()) == window->parentWidget()->window()->screen();
}

} // namespace

void ShowOverOwner(QWidget *window, bool &placed)
{
    if (window->parentWidget() && (!placed || !onOwnersScreen(window))) {
        placed = true;
        CentreOnOwner(window);
    }
    window->raise();
    window->activateWindow();
}

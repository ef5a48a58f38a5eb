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

bool OnOwnersScreen(const QWidget *window)
{
    if (!window->parentWidget())
        return true;
    return QGuiApplication::screenAt(window->frameGeometry().center()) == window->parentWidget()->window()->screen();
}

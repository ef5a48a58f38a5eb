#include "PassingWindow.h"

#include <QWidget>
#include <QWindow>

namespace {

bool quietShowMarksAttention = false;

} // namespace

namespace PassingWindow {

void prepareShow(QWidget *window, bool inPassing)
{
    window->setAttribute(Qt::WA_ShowWithoutActivating, inPassing && !quietShowMarksAttention);
    if (QWindow *native = window->windowHandle())
        native->setFlag(Qt::WindowDoesNotAcceptFocus, inPassing);
}

void setQuietShowMarksAttention(bool marks)
{
    quietShowMarksAttention = marks;
}

} // namespace PassingWindow

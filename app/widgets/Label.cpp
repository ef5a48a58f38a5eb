/*
 * Resizes the label to its size hint when it is shown, when its font changes and when AutoSize is
 * switched on.
 */
#include "Label.h"

#include <QEvent>

TLabel::TLabel(QWidget *parent) : QLabel(parent) {}

bool TLabel::AutoSize() const
{
    return autoSize;
}

void TLabel::setAutoSize(bool value)
{
    if (value == autoSize)
        return;
    autoSize = value;
    fitCaption();
}

void TLabel::changeEvent(QEvent *event)
{
    // QLabel takes in the change before the hint is measured.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitCaption();
}

void TLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    fitCaption();
}

void TLabel::fitCaption()
{
    if (autoSize)
        resize(sizeHint());
}

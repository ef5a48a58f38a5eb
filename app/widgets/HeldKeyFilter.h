#pragma once

#include <QObject>

// Keeps an open menu open when a key pressed before it opened reaches it late. While a screen
// reader listens, Qt holds each key press until the reader has seen it (up to a tenth of a
// second, longest just after a window opened) and then posts it again, while shortcuts act at
// once: Alt+F opens the File menu before the held Alt press arrives, and that press would close
// the menu again. A modifier press that reaches an open menu late is dropped.
class HeldKeyFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

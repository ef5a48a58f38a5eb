#pragma once

#include <QObject>

// Keeps an open menu open when a key pressed before it opened reaches it late.
//
// While a screen reader listens, Qt holds every key press until the reader says whether it takes
// the key (up to a tenth of a second) and then posts it again, no longer spontaneous; shortcuts
// act at once. Alt+F therefore opens the File menu by its mnemonic before the held Alt press
// arrives, and the press, landing in the open menu, closes it again, as Alt does in a menu. The
// reader is slowest right after a window opened or closed, when it reads the new window, so the
// first menu opened then was announced and closed at once. A modifier press that arrives late
// in a menu is the start of the chord that opened it and is dropped.
class HeldKeyFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Brings a board's rings and popups in line with where the pointer is. Enter and leave events
// can arrive late, merged or out of order when the pointer moves fast; which ring is hovered is
// decided from the pointer's position with the hit test the window system uses for the rings,
// each time an event may have changed it. A group lights and shows its popup while one of its
// rings lies under the pointer; a popup opened in passing closes once the pointer is on neither
// its rings nor the popup itself; what the user pinned stays.
class PointerFollower : public QObject
{
    Q_OBJECT

public:
    // Looks at the pointer on the next turn, once the events of this one are handled; several
    // requests in one turn are one look.
    static void Schedule(QWidget *board);

    Q_DISABLE_COPY_MOVE(PointerFollower)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PointerFollower(QWidget *board);
    bool Transient() const;
    void Request();
    void Match();

    QPointer<QWidget> m_board;
    bool m_pending = false;
};

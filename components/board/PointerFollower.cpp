#include "PointerFollower.h"

#include "BoardHighlight.h"
#include "ErrorReport.h"
#include "GrabEndWaiter.h"
#include "PopupForm.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

void PointerFollower::Schedule(QWidget *board)
{
    if (!board)
        return;
    auto *follower = board->findChild<PointerFollower *>(QString(), Qt::FindDirectChildrenOnly);
    if (!follower)
        follower = new PointerFollower(board);
    follower->Request();
}

PointerFollower::PointerFollower(QWidget *board) : QObject(board), m_board(board)
{
    // Moves that bring no enter or leave of a ring (merged with others, or reaching a popup that
    // opened under the pointer) still move the pointer off a ring lit in passing.
    qApp->installEventFilter(this);
}

bool PointerFollower::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
        // Every pointer event reaches a window first; the widgets inside get it from there.
        if (watched->isWindowType() && !m_pending && Transient())
            Request();
        break;
    default:
        break;
    }
    return false;
}

// Whether something shown only while the pointer is on it is shown: a ring lit in passing, or
// a popup the pointer went into from its ring.
bool PointerFollower::Transient() const
{
    if (!m_board)
        return false;
    for (const TBoardHighlight *ring : m_board->findChildren<TBoardHighlight *>(Qt::FindDirectChildrenOnly)) {
        const TPopupForm *popup = ring->Popup();
        if (ring->Lit() && (!ring->Pinned() || (popup && popup->EnteredFromHighlight())))
            return true;
    }
    return false;
}

void PointerFollower::Request()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        ErrorReport::guard([this] { Match(); });
    });
}

void PointerFollower::Match()
{
    if (!m_board)
        return;
    // While a menu or a dropped-down list holds the pointer, nothing else hears of its moves.
    if (QApplication::activePopupWidget()) {
        GrabEndWaiter::Await(m_board, [this] { Request(); });
        return;
    }
    const QPoint pointer = QCursor::pos();
    const QWidget *under = QApplication::widgetAt(pointer);
    const QList<TBoardHighlight *> rings = m_board->findChildren<TBoardHighlight *>(Qt::FindDirectChildrenOnly);

    // A popup the pointer went into from its ring is kept while the pointer stays on it.
    for (TBoardHighlight *ring : rings) {
        TPopupForm *popup = ring->Popup();
        if (popup && popup->isVisible() && popup->EnteredFromHighlight() && popup->PointerOutside())
            popup->ClosePopup();
    }
    // Groups the pointer is off go dark first (a popup the pointer is on is pinned instead),
    // then the one it is on lights.
    QList<TBoardHighlight *> hovered;
    for (TBoardHighlight *ring : rings) {
        const QList<TBoardHighlight *> group = ring->LinkedHighlights();
        if (std::find(group.begin(), group.end(), under) != group.end())
            hovered << ring;
        else if (ring->Lit())
            ring->MouseLeave(true);
    }
    for (TBoardHighlight *ring : hovered)
        ring->MouseEnter(false);
}

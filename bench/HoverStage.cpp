#include "HoverStage.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int TickMs = 20;
constexpr int LimitTicks = 1000;

} // namespace

HoverStage::HoverStage(QWidget *mainWindow, QWidget *ring, Opened opened, std::function<bool(const QWidget *)> isRing)
    : m_mainWindow(mainWindow), m_ring(ring), m_opened(std::move(opened)), m_isRing(std::move(isRing))
{
}

void HoverStage::start(std::function<bool()> ready)
{
    m_ready = std::move(ready);
    connect(&m_timer, &QTimer::timeout, this, &HoverStage::step);
    m_timer.start(TickMs);
}

// A place on the main window, off every ring and clear of the opened window and its frame by a
// margin, as near the ring as the grid finds one.
bool HoverStage::findRest(const QWidget *opened)
{
    const QRect window = m_mainWindow->geometry();
    const QRect clear = opened->frameGeometry().adjusted(-20, -20, 20, 20);
    long best = -1;
    for (int y = window.top() + 40; y < window.bottom() - 10; y += 10) {
        for (int x = window.left() + 10; x < window.right() - 10; x += 10) {
            const QPoint place(x, y);
            if (clear.contains(place))
                continue;
            const QWidget *under = QApplication::widgetAt(place);
            if (!under || under->window() != m_mainWindow || m_isRing(under))
                continue;
            const QPoint away = place - m_ringPoint;
            const long distance = long(away.x()) * away.x() + long(away.y()) * away.y();
            if (best < 0 || distance < best) {
                best = distance;
                m_rest = place;
            }
        }
    }
    return best >= 0;
}

void HoverStage::step()
{
    if (++m_ticks > LimitTicks || !m_ring || !m_mainWindow) {
        std::fprintf(stderr, "The hover rehearsal did not come through (stage %d).\n", m_stage);
        std::exit(1);
    }
    const QWidget *opened = m_opened();
    switch (m_stage) {
    case 0:
        if (!m_ready())
            return;
        m_ringPoint = m_ring->mapToGlobal(m_ring->rect().center());
        // Start from the main window's bottom-left corner, off the board and its rings.
        QCursor::setPos(m_mainWindow->mapToGlobal(QPoint(4, m_mainWindow->height() - 4)));
        m_stage = 1;
        return;
    case 1:
        QCursor::setPos(m_ringPoint);
        m_stage = 2;
        return;
    case 2:
        if (!opened || !opened->isVisible())
            return;
        if (opened->frameGeometry().contains(m_ringPoint) || !findRest(opened)) {
            std::fputs("The ring's window covers the ring, or no resting place is free.\n", stderr);
            std::exit(1);
        }
        QCursor::setPos(m_rest);
        m_stage = 3;
        return;
    case 3:
        if (opened && opened->isVisible())
            return;
        m_stage = 4;
        return;
    default:
        std::printf("ready %d %d %d %d\n", m_ringPoint.x(), m_ringPoint.y(), m_rest.x(), m_rest.y());
        std::fflush(stdout);
        m_timer.stop();
        return;
    }
}

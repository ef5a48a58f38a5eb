#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

// Readies a program for hover_latency, which moves the pointer from outside: with the program's
// own pointer moves (real ones, through the X server) it opens the ring's window once and closes
// it again, finds a resting place on the main window clear of every ring and of that window, and
// then prints one line, "ready RING_X RING_Y REST_X REST_Y" (global pixels), on standard output.
class HoverStage : public QObject
{
    Q_OBJECT

public:
    using Opened = std::function<QWidget *()>;

    // `ring` opens the window `opened` names while the pointer is on it; `isRing` tells the places
    // where the pointer may not rest.
    HoverStage(QWidget *mainWindow, QWidget *ring, Opened opened, std::function<bool(const QWidget *)> isRing);
    Q_DISABLE_COPY_MOVE(HoverStage)

    // Starts once `ready` says the program has finished starting up; ends the program with
    // status 1 when the rehearsal does not come through in time.
    void start(std::function<bool()> ready);

private:
    void step();
    bool findRest(const QWidget *opened);

    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_ring;
    Opened m_opened;
    std::function<bool(const QWidget *)> m_isRing;
    std::function<bool()> m_ready;
    QPoint m_ringPoint;
    QPoint m_rest;
    QTimer m_timer;
    int m_stage = 0;
    int m_ticks = 0;
};

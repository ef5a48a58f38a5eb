#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QTimer;
class QWidget;

// Shows a main window maximised on the primary screen's work area and, when the user first
// restores it, places it at its layout size centred on that area (RestoredFrame). The window
// manager restores a window in several moves and resizes, and reports the frame it puts round
// it only after them: the window is placed each time they pause, a few times at most, until its
// frame is where it should be.
class RestorePlacement : public QObject
{
public:
    // Watches `window`, which owns it; the window's present size is its layout size.
    explicit RestorePlacement(QWidget *window);
    RestorePlacement(const RestorePlacement &) = delete;
    RestorePlacement &operator=(const RestorePlacement &) = delete;

    void showMaximized();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    static constexpr int Tries = 4;
    // How long the manager's moves and resizes must pause before the window is placed.
    static constexpr int SettleMs = 100;

    QWidget &window;
    const QSize layoutSize;
    QTimer *settle;
    // The outer frame the restored window is given.
    QRect frame;
    // Shown maximised, the window waits for its first restore.
    bool awaitingRestore = false;
    int triesLeft = 0;
};

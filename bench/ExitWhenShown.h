#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Ends a start-up run the moment a given window is shown, or once its first frame is painted.
// The window may not exist yet when the watch begins, so it is named by a function that is
// asked at every such event.
class TExitWhenShown : public QObject
{
    Q_OBJECT

public:
    using Target = std::function<const QWidget *()>;
    enum class End { Shown, Painted };

    explicit TExitWhenShown(Target target, End end = End::Shown, QObject *parent = nullptr);

    // The end a start-up program's command line asks for: "--first-frame" for the main
    // window's first paint, nothing for the awaited window's show.
    static End endFromArguments(int argc, char *argv[]);
    Q_DISABLE_COPY_MOVE(TExitWhenShown)

    // Runs the event loop until the window is shown (exit status 0) or `limitMs` has passed
    // (exit status 1, so that a benchmark never times a run that missed its end), then ends the
    // process at once: what is timed is the start-up, not the teardown of all it built. Ends at
    // once when the end came before the loop: a platform that exposes a window as it is shown
    // paints the first frame inside show().
    [[noreturn]] void run(int limitMs = 10000);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reached();

    Target m_target;
    End m_end;
    bool m_reached = false;
};

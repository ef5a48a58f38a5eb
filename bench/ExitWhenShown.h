#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Ends a start-up run the moment a given window is shown. The window may not exist yet when
// the watch begins, so it is named by a function that is asked at every show event.
class TExitWhenShown : public QObject
{
    Q_OBJECT

public:
    using Target = std::function<const QWidget *()>;

    explicit TExitWhenShown(Target target, QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TExitWhenShown)

    // Runs the event loop until the window is shown (exit code 0) or `limitMs` has passed
    // (exit code 1, so that a benchmark never times a run that missed its end).
    int run(int limitMs = 10000);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Target m_target;
};

#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// While a menu or a dropped-down list holds the pointer, the window system reports leaves the
// pointer has not made, and none when it really leaves. A widget that had to disregard such a
// leave awaits the end of the grab here and then looks again where the pointer is.
class GrabEndWaiter : public QObject
{
    Q_OBJECT

public:
    // Runs `check` on `watcher` once no menu or list holds the pointer any more; does nothing
    // when none holds it now. A watcher that already awaits the same grab is not added twice.
    static void Await(QWidget *watcher, std::function<void()> check);

    ~GrabEndWaiter() override;
    Q_DISABLE_COPY_MOVE(GrabEndWaiter)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GrabEndWaiter(QWidget *watcher, QWidget *grab, std::function<void()> check);
    void GrabHidden();

    QPointer<QWidget> m_grab;
    std::function<void()> m_check;
};

// The least any program of this toolkit needs for the same start-up: an empty main window with
// the same menu that opens a second window 100 ms after start. The program is compared to it;
// with --first-frame the run ends at the main window's first paint.
//
// With --timer-after-frame the 100 ms start where the program's start them: at the first idle
// moment after the main window's first frame, rather than at process start, where they run
// alongside the window's whole set-up.
#include "ExitWhenShown.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Calls `then` once, queued, after the first paint of a widget in `window`.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(const QWidget *window, std::function<void()> then) : m_window(window), m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_then && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<const QWidget *>(watched)->window() == m_window)
            QTimer::singleShot(0, this, std::exchange(m_then, {}));
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget *m_window;
    std::function<void()> m_then;
};

bool timerAfterFrame(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--timer-after-frame") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Floor"));

    QMainWindow mainWindow;
    QMenu *file = mainWindow.menuBar()->addMenu(QStringLiteral("&File"));
    QAction *exit = file->addAction(QStringLiteral("&Exit"));
    QObject::connect(exit, &QAction::triggered, &mainWindow, &QWidget::close);
    QMenu *help = mainWindow.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("H&ow to use this program"));
    help->addAction(QStringLiteral("&Technical Support"));

    auto *second = new QWidget(&mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint);
    second->resize(305, 146);
    const TExitWhenShown::End end = TExitWhenShown::endFromArguments(argc, argv);
    TExitWhenShown finish(
        [second, &mainWindow, end]() -> const QWidget * {
            if (end == TExitWhenShown::End::Painted)
                return &mainWindow;
            return second;
        },
        end);
    const auto showSecondLater = [second] { QTimer::singleShot(100, second, &QWidget::show); };
    std::unique_ptr<AfterFirstFrame> afterFirstFrame;
    if (timerAfterFrame(argc, argv))
        afterFirstFrame = std::make_unique<AfterFirstFrame>(&mainWindow, showSecondLater);
    else
        showSecondLater();

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    finish.run();
}

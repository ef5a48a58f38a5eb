// The floor for hover_latency: the least a program of this toolkit does to show a tool window
// while the pointer is on a small widget and hide it once the pointer leaves. A maximised main
// window holds one such widget; the window it shows is an empty tool window of an option popup's
// size. By default it has the popup's flags and is shown without being activated, as the popups
// opened by hovering are; with "bare" it is a plain tool window, shown and activated as Qt shows
// any window.
//
// Usage: hover_floor [bare]
#include "HoverStage.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>

#include <cstring>

namespace {

class Ring : public QWidget
{
public:
    Ring(QWidget *parent, bool bare) : QWidget(parent)
    {
        if (bare) {
            m_window = new QWidget(this, Qt::Tool);
        } else {
            m_window = new QWidget(this, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
            m_window->setAttribute(Qt::WA_ShowWithoutActivating);
        }
        m_window->setWindowTitle(QStringLiteral("Communication Protocol"));
        m_window->resize(305, 226);
    }

    QWidget *Window() const { return m_window; }

protected:
    void enterEvent(QEnterEvent *) override { m_window->show(); }
    void leaveEvent(QEvent *) override { m_window->hide(); }

private:
    QWidget *m_window;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Floor"));

    QMainWindow mainWindow;
    auto *board = new QWidget(&mainWindow);
    mainWindow.setCentralWidget(board);
    auto *ring = new Ring(board, argc > 1 && std::strcmp(argv[1], "bare") == 0);
    ring->setGeometry(451, 120, 37, 43);
    ring->Window()->move(560, 80);

    HoverStage stage(
        &mainWindow, ring, [ring] { return ring->Window(); }, [ring](const QWidget *widget) { return widget == ring; });
    stage.start([&mainWindow] { return mainWindow.windowHandle() && mainWindow.windowHandle()->isExposed(); });
    // Without a window manager a maximised state is never applied: the window fills the work area.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    return QApplication::exec();
}

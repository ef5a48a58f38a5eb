// The least any program of this toolkit needs for the same start-up: an empty main window with
// the same menu that opens a second window 100 ms after start. The program is compared to it;
// with --first-frame the run ends at the main window's first paint.
#include "ExitWhenShown.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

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
    QTimer::singleShot(100, second, &QWidget::show);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    return finish.run();
}

// The program as its entry starts it, readied for hover_latency: the help window closed, one
// ring's popup opened by hovering once and closed, so that every later hover shows it again.
//
// Usage: hover_program [RING]  (RING: the object name of a ring on the board, default CommProtA)
#include "BoardHighlight.h"
#include "HelpForm.h"
#include "HoverStage.h"
#include "PassingWindow.h"
#include "PopupForm.h"
#include "SetupSupporter.h"
#include "TMainForm.h"
#include "WindowFrame.h"
#include "WindowSystem.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Setup"));
    setMeasuredFramesIgnored(!WindowSystem::managerReportsFrames());
    PassingWindow::setQuietShowMarksAttention(WindowSystem::quietShowMarksAttention());

    TMainForm mainForm;
    const QString ringName = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("CommProtA");
    auto *ring = mainForm.findChild<TBoardHighlight *>(ringName);
    const auto *support = mainForm.findChild<TSetupSupporter *>(QStringLiteral("SetSup"));
    if (!ring || !support) {
        std::fprintf(stderr, "The main window holds no ring %s or no support component.\n", qPrintable(ringName));
        return EXIT_FAILURE;
    }
    HoverStage stage(
        &mainForm, ring, [ring]() -> QWidget * { return ring->Popup(); },
        [](const QWidget *widget) { return qobject_cast<const TBoardHighlight *>(widget) != nullptr; });
    // Once the help window has come up, it is put away: it stands above the board.
    stage.start([support] {
        THelpForm *help = support->HelpForm();
        if (!help || !help->isVisible())
            return false;
        help->hide();
        return true;
    });
    mainForm.ShowMaximizedOnWorkArea();
    return QApplication::exec();
}

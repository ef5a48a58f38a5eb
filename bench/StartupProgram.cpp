// The program's own start-up, timed from process start until the help window is shown, or
// with --first-frame until the main window's first frame is painted.
#include "ExitWhenShown.h"
#include "HelpForm.h"
#include "SetupSupporter.h"
#include "TMainForm.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Setup"));

    // Built and shown exactly as the program's entry does it.
    TMainForm mainForm;
    const TSetupSupporter *support = mainForm.findChild<TSetupSupporter *>(QStringLiteral("SetSup"));
    if (!support) {
        std::fputs("The main window holds no support component named SetSup.\n", stderr);
        return EXIT_FAILURE;
    }
    const TExitWhenShown::End end = TExitWhenShown::endFromArguments(argc, argv);
    TExitWhenShown finish(
        [support, &mainForm, end]() -> const QWidget * {
            if (end == TExitWhenShown::End::Painted)
                return &mainForm;
            return support->HelpForm();
        },
        end);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        mainForm.setGeometry(screen->availableGeometry());
    mainForm.showMaximized();
    finish.run();
}

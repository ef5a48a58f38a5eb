// The program's own start-up, timed from process start until the help window is shown.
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
    TExitWhenShown finish([support] { return support->HelpForm(); });
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        mainForm.setGeometry(screen->availableGeometry());
    mainForm.showMaximized();
    return finish.run();
}

// The user's whole road through the program, for a leak checker to watch: start-up, the help
// window's Start, the popups' Next button seven times (every option once, and back to the
// first), and File > Exit. It prints the options it saw and fails when the road was not walked.
#include "BoardHighlight.h"
#include "HelpForm.h"
#include "PopupForm.h"
#include "SetupSupporter.h"
#include "TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int OptionCount = 7;

// The one popup on screen, or null while none or several are.
TPopupForm *shownPopup()
{
    TPopupForm *shown = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qstrcmp(window->metaObject()->className(), "TPopupForm") != 0 || !window->isVisible())
            continue;
        if (shown)
            return nullptr;
        shown = static_cast<TPopupForm *>(window);
    }
    return shown;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Setup"));

    TMainForm mainForm;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        mainForm.setGeometry(screen->availableGeometry());
    mainForm.showMaximized();

    const auto *support = mainForm.findChild<TSetupSupporter *>(QStringLiteral("SetSup"));
    auto *exit = mainForm.findChild<QAction *>(QStringLiteral("Exit2"));
    if (!support || !exit) {
        std::fputs("The main window lacks SetSup or the Exit entry.\n", stderr);
        return EXIT_FAILURE;
    }

    QStringList seen;
    int nextClicks = -1; // -1: Start not yet clicked
    QPointer<TPopupForm> current;
    bool exited = false;
    // Each step waits for what the previous one asked for: the event loop, not a sleep, moves on.
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, &mainForm, [&] {
        if (nextClicks < 0) {
            THelpForm *help = support->HelpForm();
            if (!help || !help->isVisible())
                return;
            help->StartButton()->click();
            nextClicks = 0;
            return;
        }
        TPopupForm *popup = shownPopup();
        if (!popup || popup == current)
            return;
        current = popup;
        seen << popup->windowTitle();
        if (nextClicks == OptionCount) {
            step.stop();
            exited = true;
            exit->trigger();
            return;
        }
        if (auto *next = popup->findChild<QPushButton *>(QStringLiteral("NextButton"))) {
            ++nextClicks;
            next->click();
        }
    });
    step.start(10);
    // A leak checker slows everything down many times over; the limit only stops a stuck walk.
    QTimer::singleShot(600000, &mainForm, [] {
        std::fputs("The walk did not finish.\n", stderr);
        QCoreApplication::exit(2);
    });

    const int status = QApplication::exec();
    std::printf("Options seen: %s\n", qPrintable(seen.join(QStringLiteral(" > "))));
    const bool walked = exited && seen.size() == OptionCount + 1 && seen.first() == seen.last() &&
                        QSet<QString>(seen.begin(), seen.end()).size() == OptionCount;
    if (status != 0 || !walked) {
        std::fputs("The walk through the seven options did not happen as it should.\n", stderr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

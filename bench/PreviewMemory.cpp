// Resident memory of the program over many print previews of the setup sheet: the main window is
// built as the program builds it, then File > Print Setup Sheet... opens the real modal preview,
// which is closed as soon as it shows its page, again and again. Prints the resident set after
// the first preview and after each count asked for (default 10 and 300). The previews start once
// the program's own start-up is over, when its help window is up.
#include "ErrorReport.h"
#include "TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// VmRSS of this process in KiB, or -1 where /proc cannot be read.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Runs the event loop until the program's help window is shown; false after ten seconds without.
bool waitForHelpWindow()
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            if (window->inherits("THelpForm") && window->isVisible())
                loop.exit(0);
        }
    });
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    poll.start(10);
    return loop.exec() == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SETUP_OFFSCREEN_CONFIG);
    QApplication app(argc, argv);
    std::vector<int> counts;
    for (const QString &argument : app.arguments().mid(1))
        counts.push_back(argument.toInt());
    if (counts.empty())
        counts = {10, 300};
    std::sort(counts.begin(), counts.end());

    bool failed = false;
    ErrorReport::setHandler([&failed](const QString &message) {
        std::fprintf(stderr, "error report: %s\n", qPrintable(message));
        failed = true;
    });
    TMainForm form;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form.setGeometry(screen->availableGeometry());
    form.showMaximized();
    if (!waitForHelpWindow()) {
        std::fprintf(stderr, "the help window was not shown\n");
        return 1;
    }

    // Each run closes the modal preview from inside its own event loop once it shows a page.
    int shownPages = 0;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *preview = dialog->findChild<QPrintPreviewWidget *>();
        if (!preview || preview->pageCount() == 0)
            return;
        // Painted as a user would see it: the page, the toolbar's icons, the zoom field.
        dialog->repaint();
        shownPages = preview->pageCount();
        closer.stop();
        dialog->reject();
    });
    int done = 0;
    const auto previewOnce = [&] {
        shownPages = 0;
        closer.start();
        form.findChild<QAction *>(QStringLiteral("PrintSetupSheet1"))->trigger();
        QApplication::processEvents();
        ++done;
        return shownPages > 0;
    };
    if (!previewOnce()) {
        std::fprintf(stderr, "the preview showed no page\n");
        return 1;
    }
    std::printf("previews %4d  resident %6ld KiB\n", done, residentKiB());
    for (const int count : counts) {
        while (done < count) {
            if (!previewOnce()) {
                std::fprintf(stderr, "preview %d showed no page\n", done);
                return 1;
            }
        }
        std::printf("previews %4d  resident %6ld KiB\n", done, residentKiB());
    }
    return failed ? 1 : 0;
}

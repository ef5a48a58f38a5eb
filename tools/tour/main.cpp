// A headless tour of the program for its README: renders the main window with the help window
// that opens by itself, the board with the first popup, each option's popup showing its drawing
// (the Base Address popup also as a 2x screen draws it) and the setup sheet of the choices made
// on the way, into PNG files. It runs the program's own main window on an offscreen 1024 x 768
// screen and acts only through what a user can reach: the help's Start button, the Settings
// menu and the panels' choices.
//
// Usage: setup_tour OUTPUT_DIRECTORY
#include "SetupSheet.h"
#include "TMainForm.h"
#include "MainFormWidgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

const char ScreenConfig[] =
    R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": false, "screens": [{"name": "S1", "x": 0, "y": 0,)"
    R"( "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// The help window opens about 100 ms after start; a loaded machine gets generous room.
constexpr int WaitLimit = 20000;

[[noreturn]] void giveUp(const QString &why)
{
    std::fprintf(stderr, "setup_tour: %s\n", qPrintable(why));
    std::exit(EXIT_FAILURE);
}

// Lets queued paints and the highlights' ring updates land before anything is grabbed.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void waitFor(const std::function<bool()> &condition, const QString &what)
{
    QDeadlineTimer deadline(WaitLimit);
    while (!condition()) {
        if (deadline.hasExpired())
            giveUp(QStringLiteral("gave up waiting for ") + what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    settle();
}

QWidget *shownWindow(const QString &caption)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == caption)
            return window;
    }
    return nullptr;
}

void save(const QImage &image, const QDir &directory, const QString &name)
{
    const QString path = directory.filePath(name);
    if (!image.save(path))
        giveUp(QStringLiteral("could not write ") + path);
    std::printf("%s\n", qPrintable(path));
}

// What the screen shows: the main window with every other visible window of the program laid
// over it where it stands, in the order the program opened them.
QImage screenShot(QWidget &mainWindow, const QList<QWidget *> &overMainWindow)
{
    QImage screen(QGuiApplication::primaryScreen()->size(), QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    painter.drawPixmap(mainWindow.pos(), mainWindow.grab());
    for (QWidget *window : overMainWindow) {
        if (window && window->isVisible())
            painter.drawPixmap(window->pos(), window->grab());
    }
    return screen;
}

// The window as a screen of `scale` device pixels per pixel shows it, drawn at that density.
QImage denseShot(QWidget &window, int scale)
{
    QImage image(window.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    window.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// The offscreen screen has no window stacking and says so at every raise(); nothing else is dropped.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

QString fileNameOf(const QString &option)
{
    return QStringLiteral("popup-") + option.toLower().replace(u' ', u'-') + QStringLiteral(".png");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("Usage: setup_tour OUTPUT_DIRECTORY\n", stderr);
        return EXIT_FAILURE;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.exists() && !QDir().mkpath(output.path()))
        giveUp(QStringLiteral("cannot create ") + output.path());

    // The pictures must not depend on the machine's display: a fixed offscreen screen.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        giveUp(QStringLiteral("no temporary directory"));
    QFile config(scratch.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly) || config.write(ScreenConfig) < 0)
        giveUp(QStringLiteral("cannot write the screen configuration"));
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    qunsetenv("QT_SCALE_FACTOR");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QString runtime = scratch.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }

    qInstallMessageHandler(quietOffscreenNotes);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Setup"));
    QApplication::setCursorFlashTime(0);

    TMainForm mainForm;
    mainForm.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    mainForm.showMaximized();
    const MainFormWidgets &page = MainFormWidgets::of(mainForm);

    const QString helpCaption = QStringLiteral("Instructions for Settings utility");
    waitFor([&] { return shownWindow(helpCaption) != nullptr; }, QStringLiteral("the help window"));
    QWidget *help = shownWindow(helpCaption);
    save(screenShot(mainForm, {help}), output, QStringLiteral("main-window.png"));

    auto *start = help->findChild<QAbstractButton *>(QStringLiteral("StartButton"));
    if (!start)
        giveUp(QStringLiteral("the help window has no Start button"));
    start->click();
    const QString firstOption = QStringLiteral("Communication Protocol");
    waitFor([&] { return shownWindow(firstOption) && !help->isVisible(); }, QStringLiteral("the first popup"));
    save(screenShot(mainForm, {shownWindow(firstOption)}), output, QStringLiteral("board-with-popup.png"));

    // The IRQ row shows no shunt until a port has a level: give port A IRQ 5 and port B IRQ 10,
    // as a user choosing them in the two lists would.
    const auto choose = [&mainForm](QComboBox *box, const QString &item, void (TMainForm::*handler)(QObject *)) {
        const int index = box->findText(item);
        if (index < 0)
            giveUp(QStringLiteral("no choice ") + item);
        box->setCurrentIndex(index);
        (mainForm.*handler)(box);
    };

    QMenu *settings = nullptr;
    for (QAction *item : mainForm.menuBar()->actions()) {
        if (item->text() == QLatin1String("&Settings"))
            settings = item->menu();
    }
    if (!settings || settings->actions().size() != 7)
        giveUp(QStringLiteral("no Settings menu with the seven options"));

    for (QAction *entry : settings->actions()) {
        const QString option = QString(entry->text()).remove(u'&');
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != &mainForm && window->isVisible())
                window->close();
        }
        entry->trigger();
        waitFor([&] { return shownWindow(option) != nullptr; }, option);
        if (option == QLatin1String("IRQ Level")) {
            choose(page.IRQBoxA, QStringLiteral("IRQ5"), &TMainForm::IRQBoxAChange);
            choose(page.IRQBoxB, QStringLiteral("IRQ10"), &TMainForm::IRQBoxBChange);
            settle();
        }
        QWidget *popup = shownWindow(option);
        save(popup->grab().toImage(), output, fileNameOf(option));
        if (option == QLatin1String("Base Address"))
            save(denseShot(*popup, 2), output, QStringLiteral("popup-base-address-2x.png"));
    }

    // The sheet on A4 at 120 pixels per inch, dated on a fixed day so that the picture only
    // changes when the sheet's look does.
    SheetContent sheet = mainForm.Sheet();
    sheet.date = QDate(2026, 12, 16);
    QImage paper(QPageSize(QPageSize::A4).sizePixels(120), QImage::Format_RGB32);
    paper.fill(Qt::white);
    SetupSheet::render(sheet, &paper);
    save(paper, output, QStringLiteral("setup-sheet.png"));
    return EXIT_SUCCESS;
}

// The real program configured from the keyboard alone: on an X display without a window manager,
// xdotool sends keys and nothing else (no pointer move, no click). Every option is set to a value
// the card is not shipped with, the setup sheet is saved through the File menu's file dialog, and
// the sheet's text, read back with poppler, names exactly those values.
#include "Desktop.h"
#include "PageCaptions.h"
#include "ProgramUnderTest.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int WindowWait = 30000;
const QString SaveCaption = QStringLiteral("Save Setup Sheet as PDF");

// The X window that has the keyboard, as xdotool names windows.
QString focusedWindow()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    if (!xdotool.waitForFinished(WindowWait))
        return QString();
    return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed();
}

bool hasKeyboard(const QString &caption)
{
    const QString focused = focusedWindow();
    return !focused.isEmpty() && Desktop::windows(caption).contains(focused);
}

QString pdfText(const QString &pdf)
{
    QProcess poppler;
    poppler.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    if (!poppler.waitForFinished(WindowWait) || poppler.exitCode() != 0)
        return QString();
    return QString::fromUtf8(poppler.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

} // namespace

class tst_keyboardonly : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void allSevenOptionsSetByKeysReachTheSheet();
    void clashNotesReachTheSheet_data();
    void clashNotesReachTheSheet();

private:
    // Starts the program and hands the keyboard from the help window to the main window.
    bool startOnMainWindow();
    // Saves the setup sheet by keys through the File menu as `sheet`; its text, or nothing.
    QString saveSheet(const QString &sheet);
    // Opens `option` from the Settings menu by its letters; whether its window came up with the
    // keyboard.
    bool open(int option);
    // Escape closes the option's window; the keyboard comes back to the main window.
    bool close(int option);

    ProgramUnderTest program;
};

void tst_keyboardonly::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "runs on an X display: start it through run-on-xvfb.sh");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is not installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is not installed");
}

void tst_keyboardonly::cleanupTestCase()
{
    program.stop();
}

bool tst_keyboardonly::open(int option)
{
    const QString &caption = PageCaptions::Options.at(option);
    Desktop::key(QStringLiteral("alt+s"));
    Desktop::key(PageCaptions::Mnemonics.at(option));
    return waitUntil([&] { return hasKeyboard(caption); }, WindowWait);
}

bool tst_keyboardonly::close(int option)
{
    const QString &caption = PageCaptions::Options.at(option);
    Desktop::key(QStringLiteral("Escape"));
    return waitUntil([&] { return Desktop::windows(caption).isEmpty() && hasKeyboard(PageCaptions::Main); },
                     WindowWait);
}

bool tst_keyboardonly::startOnMainWindow()
{
    const QString failure = program.start(QStringLiteral("1"));
    if (!failure.isEmpty()) {
        qWarning("%s", qPrintable(failure));
        return false;
    }
    if (!waitUntil([] { return hasKeyboard(PageCaptions::Help); }, WindowWait)) {
        qWarning("the help window did not open with the keyboard");
        return false;
    }
    // Start (Escape) opens the first option; closing it hands the keyboard to the main window.
    Desktop::key(QStringLiteral("Escape"));
    if (!waitUntil([] { return hasKeyboard(PageCaptions::FirstOption); }, WindowWait)) {
        qWarning("Escape on the help did not open the first option with the keyboard");
        return false;
    }
    return close(0);
}

QString tst_keyboardonly::saveSheet(const QString &sheet)
{
    // File > Save Setup Sheet as PDF, and the file dialog, by keys as well.
    Desktop::key(QStringLiteral("alt+f"));
    Desktop::key(QStringLiteral("d"));
    if (!waitUntil([] { return hasKeyboard(SaveCaption); }, WindowWait))
        return QString();
    Desktop::key(QStringLiteral("ctrl+a"));
    Desktop::type(sheet);
    Desktop::key(QStringLiteral("Return"));
    if (!waitUntil([] { return Desktop::windows(SaveCaption).isEmpty(); }, WindowWait))
        return QString();
    QString text;
    waitUntil([&] { return QFileInfo::exists(sheet) && !(text = pdfText(sheet)).isEmpty(); }, WindowWait);
    return text;
}

void tst_keyboardonly::allSevenOptionsSetByKeysReachTheSheet()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString sheet = scratch.filePath(QStringLiteral("keyboard sheet.pdf"));

    QVERIFY(startOnMainWindow());

    // Each option: its window opens on its first control; the keys pick a value it is not
    // shipped with. Bias is set with its drawn jumper: Tab reaches it and Space is its click.
    const QList<QStringList> keys{
        {QStringLiteral("Down")},
        {QStringLiteral("Down")},
        {QStringLiteral("Down")},
        {QStringLiteral("Tab"), QStringLiteral("space")},
        {QStringLiteral("Down")},
        {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
         QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down")},
        {QStringLiteral("ctrl+a"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("Return")},
    };
    for (int option = 0; option < PageCaptions::Options.size(); ++option) {
        QVERIFY2(open(option), qPrintable(PageCaptions::Options.at(option) + QStringLiteral(" did not open")));
        for (const QString &key : keys.at(option))
            Desktop::key(key);
        QVERIFY2(close(option), qPrintable(PageCaptions::Options.at(option) + QStringLiteral(" did not close")));
    }

    const QString text = saveSheet(sheet);
    QVERIFY2(!text.isEmpty(), "no readable sheet was saved");

    const QStringList chosen{QStringLiteral("RS-232"),        QStringLiteral("Auto OFF"),
                             QStringLiteral("Echo off"),      QStringLiteral("No BIAS"),
                             QStringLiteral("Terminate off"), QStringLiteral("Port A:\\s+IRQ5.*Port B:\\s+IRQ4"),
                             QStringLiteral("\\b300\\b")};
    const QStringList shipped{QStringLiteral("RS-422/485"),  QStringLiteral("Auto ON"),      QStringLiteral("Echo on"),
                              QStringLiteral("+BIAS/-BIAS"), QStringLiteral("Terminate on"), QStringLiteral("None"),
                              QStringLiteral("200")};
    for (int option = 0; option < PageCaptions::Options.size(); ++option) {
        const QString part = PageCaptions::optionText(text, option);
        QVERIFY2(!part.isEmpty(),
                 qPrintable(PageCaptions::Options.at(option) + QStringLiteral(" is not on the sheet")));
        QVERIFY2(part.contains(QRegularExpression(chosen.at(option), QRegularExpression::DotMatchesEverythingOption)),
                 qPrintable(part));
        QVERIFY2(!part.contains(shipped.at(option)), qPrintable(part));
    }
}

void tst_keyboardonly::clashNotesReachTheSheet_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("irqDowns");
    QTest::addColumn<QByteArray>("procRoot");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("COM2's address and LPT1's IRQ for port A")
        << QStringLiteral("2F8") << 6 << QByteArray()
        << QStringList{QStringLiteral("2F8–2FF: most PCs have their second serial port (COM2) here. Choose another "
                                      "address unless COM2 is switched off in the BIOS."),
                       QStringLiteral("IRQ 7: most PCs give it to their printer port (LPT1). Choose another IRQ "
                                      "unless LPT1 is switched off in the BIOS.")};
    QTest::newRow("this computer's network card, from a folder standing in for /proc")
        << QStringLiteral("300") << 0 << QByteArray(SETUP_PROC_SAMPLES)
        << QStringList{QStringLiteral("On this computer 0300-031f is used by eth1.")};
}

// The notes on the chosen address and IRQ level, chosen by keys, under "Before you install" on
// the saved sheet.
void tst_keyboardonly::clashNotesReachTheSheet()
{
    QFETCH(QString, address);
    QFETCH(int, irqDowns);
    QFETCH(QByteArray, procRoot);
    QFETCH(QStringList, notes);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString sheet = scratch.filePath(QStringLiteral("notes sheet.pdf"));

    program.stop();
    // The program takes this test's environment.
    const QByteArray kept = qgetenv("SETUP_PROC_ROOT");
    if (!procRoot.isEmpty())
        qputenv("SETUP_PROC_ROOT", procRoot);
    const bool started = startOnMainWindow();
    if (kept.isNull())
        qunsetenv("SETUP_PROC_ROOT");
    else
        qputenv("SETUP_PROC_ROOT", kept);
    QVERIFY(started);

    if (irqDowns > 0) {
        QVERIFY(open(5));
        for (int presses = 0; presses < irqDowns; ++presses)
            Desktop::key(QStringLiteral("Down"));
        QVERIFY(close(5));
    }
    QVERIFY(open(6));
    Desktop::key(QStringLiteral("ctrl+a"));
    Desktop::type(address);
    Desktop::key(QStringLiteral("Return"));
    QVERIFY(close(6));

    const QString text = saveSheet(sheet);
    QVERIFY2(!text.isEmpty(), "no readable sheet was saved");
    // Lines wrap at blanks and after hyphens: the words are compared without the blanks.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString words = QString(text).remove(blanks);
    QVERIFY2(text.contains(QStringLiteral("Before you install")), qPrintable(text));
    for (const QString &note : notes)
        QVERIFY2(words.contains(QString(note).remove(blanks)), qPrintable(note + QStringLiteral(" not in:\n") + text));
}

QTEST_MAIN(tst_keyboardonly)
#include "tst_keyboardonly.moc"

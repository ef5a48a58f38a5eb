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

// The text of option `index` on the sheet, from its numbered name to the next option's.
QString optionText(const QString &text, int index)
{
    const auto start = [&](int i) {
        return text.indexOf(QRegularExpression(
            QStringLiteral("\\b%1\\s+%2\\b").arg(i + 1).arg(QRegularExpression::escape(PageCaptions::Options.at(i)))));
    };
    const int from = start(index);
    if (from < 0)
        return QString();
    const int to = index + 1 < PageCaptions::Options.size() ? start(index + 1) : -1;
    return text.mid(from, to < 0 ? -1 : to - from);
}

} // namespace

class tst_keyboardonly : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void allSevenOptionsSetByKeysReachTheSheet();

private:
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

void tst_keyboardonly::allSevenOptionsSetByKeysReachTheSheet()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString sheet = scratch.filePath(QStringLiteral("keyboard sheet.pdf"));

    const QString failure = program.start(QStringLiteral("1"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(waitUntil([] { return hasKeyboard(PageCaptions::Help); }, WindowWait),
             "the help window did not open with the keyboard");
    // Start (Escape) opens the first option; closing it hands the keyboard to the main window.
    Desktop::key(QStringLiteral("Escape"));
    QVERIFY2(waitUntil([] { return hasKeyboard(PageCaptions::FirstOption); }, WindowWait),
             "Escape on the help did not open the first option with the keyboard");
    QVERIFY(close(0));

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

    // File > Save Setup Sheet as PDF, and the file dialog, by keys as well.
    Desktop::key(QStringLiteral("alt+f"));
    Desktop::key(QStringLiteral("d"));
    QVERIFY2(waitUntil([] { return hasKeyboard(SaveCaption); }, WindowWait), "the save dialog did not open");
    Desktop::key(QStringLiteral("ctrl+a"));
    Desktop::type(sheet);
    Desktop::key(QStringLiteral("Return"));
    QVERIFY2(waitUntil([] { return Desktop::windows(SaveCaption).isEmpty(); }, WindowWait),
             "the save dialog did not close");
    QString text;
    QVERIFY2(waitUntil([&] { return QFileInfo::exists(sheet) && !(text = pdfText(sheet)).isEmpty(); }, WindowWait),
             "no readable sheet was saved");

    const QStringList chosen{QStringLiteral("RS-232"),        QStringLiteral("Auto OFF"),
                             QStringLiteral("Echo off"),      QStringLiteral("No BIAS"),
                             QStringLiteral("Terminate off"), QStringLiteral("Port A:\\s+IRQ5.*Port B:\\s+IRQ4"),
                             QStringLiteral("\\b300\\b")};
    const QStringList shipped{QStringLiteral("RS-422/485"),   QStringLiteral("Auto ON"),
                              QStringLiteral("Echo on"),      QStringLiteral("+BIAS/-BIAS"),
                              QStringLiteral("Terminate on"), QStringLiteral("None"),
                              QStringLiteral("200")};
    for (int option = 0; option < PageCaptions::Options.size(); ++option) {
        const QString part = optionText(text, option);
        QVERIFY2(!part.isEmpty(), qPrintable(PageCaptions::Options.at(option) + QStringLiteral(" is not on the sheet")));
        QVERIFY2(part.contains(QRegularExpression(chosen.at(option), QRegularExpression::DotMatchesEverythingOption)),
                 qPrintable(part));
        QVERIFY2(!part.contains(shipped.at(option)), qPrintable(part));
    }
}

QTEST_MAIN(tst_keyboardonly)
#include "tst_keyboardonly.moc"

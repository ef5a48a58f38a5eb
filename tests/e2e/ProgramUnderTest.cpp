#include "ProgramUnderTest.h"

#include "Desktop.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QTest>

namespace {

constexpr int StartWait = 30000;
constexpr int PollInterval = 100;

} // namespace

ProgramUnderTest::~ProgramUnderTest()
{
    stop();
}

QString ProgramUnderTest::start(const QString &scale)
{
    stop();
    m_process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Where the row names none, the program chooses between the displays it is given, as it does
    // when a user starts it.
    if (qEnvironmentVariableIsSet("SETUP_E2E_PROGRAM_CHOOSES_PLATFORM"))
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(QStringLiteral(SETUP_EXECUTABLE), QStringList());
    if (!m_process->waitForStarted(StartWait))
        return QStringLiteral("the program did not start: ") + m_process->errorString();
    return QString();
}

void ProgramUnderTest::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(StartWait);
    }
    // Read after the process has ended, so the last output is included; it is printed just for a
    // failed test.
    const QByteArray output = m_process->readAll();
    if (QTest::currentTestFailed() && !output.isEmpty())
        qInfo("The program's output:\n%s", output.constData());
    m_process.reset();
}

QString ProgramUnderTest::largestWindow(const QString &caption, const std::function<QRect(const QString &)> &geometry)
{
    QString largestFound;
    int largest = 0;
    for (const QString &window : Desktop::windows(caption)) {
        const QRect place = geometry(window);
        if (place.width() * place.height() > largest) {
            largest = place.width() * place.height();
            largestFound = window;
        }
    }
    return largestFound;
}

bool waitUntil(const std::function<bool()> &condition, int timeout)
{
    QDeadlineTimer deadline(timeout);
    // The condition is tested before the deadline, so even a timeout of 0 tests it once.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(PollInterval);
    }
    return true;
}

#pragma once

#include <QProcess>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

// The real program, started on the test's X display with Qt's xcb platform (or the platform it
// chooses itself, where SETUP_E2E_PROGRAM_CHOOSES_PLATFORM is set) and ended by force
// when a test is done with it. Shared by the end-to-end programs, which differ in what they do
// with it once it runs.
class ProgramUnderTest
{
public:
    ProgramUnderTest() = default;
    ~ProgramUnderTest();
    Q_DISABLE_COPY_MOVE(ProgramUnderTest)

    // Starts a fresh program at Qt's scale factor `scale`; returns why it could not, or nothing.
    QString start(const QString &scale);
    // Ends the program if it still runs; after a failed test it shows what the program printed.
    void stop();
    // The running program, or null between start() and stop().
    QProcess *process() const { return m_process.get(); }

    // Qt names uncaptioned windows after the program as well, so the main window is the largest
    // mapped window with its caption; empty while there is none. `geometry` measures a window.
    static QString largestWindow(const QString &caption, const std::function<QRect(const QString &)> &geometry);

private:
    std::unique_ptr<QProcess> m_process;
};

// Polls `condition` until it holds or `timeout` milliseconds pass, running the event loop between
// tries; whether it held. The default suits a window that a loaded machine is slow to map.
bool waitUntil(const std::function<bool()> &condition, int timeout = 30000);

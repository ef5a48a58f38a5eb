#pragma once

#include <QString>

#include <exception>
#include <functional>

// The application's one error report. Every handler, slot and timer tick that can fail
// catches here, so no exception ever crosses Qt's event loop; the program goes on.
namespace ErrorReport {

using Handler = std::function<void(const QString &message)>;

// Shows the message (a critical message box by default) and returns.
void show(const QString &message);
void show(const std::exception &error);

// Replaces the way errors are shown; an empty handler restores the message box.
// Tests capture reports with it so that none of them blocks on a modal box.
void setHandler(Handler handler);

// Runs `body` and reports whatever it throws.
template <typename Body> void guard(Body &&body) noexcept
{
    try {
        body();
    } catch (const std::exception &error) {
        show(error);
    } catch (...) {
        show(QStringLiteral("Unknown error"));
    }
}

} // namespace ErrorReport

/*
 * Sends each message to the installed handler, or to a modal message box while the handler is
 * empty; exceptions are turned into text first.
 */
#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

namespace ErrorReport {
namespace {

// A local static is built on first use, so it is ready even during static initialisation.
Handler &currentHandler()
{
    static Handler handler;
    return handler;
}

} // namespace

void show(const QString &message)
{
    if (const Handler &handler = currentHandler()) {
        handler(message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}

void show(const std::exception &error)
{
    show(QString::fromUtf8(error.what()));
}

void setHandler(Handler handler)
{
    currentHandler() = std::move(handler);
}

} // namespace ErrorReport

#include "PrintOutcome.h"

#include <QPrinter>

#include <cups/cups.h>

namespace {

QString lastReason()
{
    const QString reason = QString::fromUtf8(cupsLastErrorString()).trimmed();
    return reason.isEmpty() ? QString::fromUtf8(ippErrorString(cupsLastError())) : reason;
}

// Where the client library failed before the scheduler answered, its own text is only the
// system's error number: the scheduler is asked about the queue instead.
QString askedAbout(const QString &queue, const QString &clientReason)
{
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return QStringLiteral("The print service does not answer.");
    cups_dest_t *dest = cupsGetNamedDest(http, queue.toLocal8Bit().constData(), nullptr);
    const QString answer = dest ? clientReason : lastReason();
    cupsFreeDests(dest ? 1 : 0, dest);
    httpClose(http);
    return answer;
}

} // namespace

namespace PrintOutcome {

QString failure(const QPrinter &printer)
{
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return QStringLiteral("The printer could not be opened.");
    // Printing to a file asks no scheduler; its answer would belong to an earlier request.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
        return QString();
    const ipp_status_t status = cupsLastError();
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return QString();
    if (status == IPP_STATUS_ERROR_INTERNAL)
        return askedAbout(printer.printerName(), lastReason());
    return lastReason();
}

} // namespace PrintOutcome

#include "PrintOutcome.h"

#include <QPrinter>

#include <cups/cups.h>
#include <dlfcn.h>

#include <type_traits>

namespace {

// The CUPS client library as Qt's print engine loaded it: the scheduler's answer to the last
// request lives in that library's state. It is looked up among the libraries already loaded, never
// loaded here: linked into the program, it and the eighteen libraries it needs were loaded and
// relocated at every start for a question asked only after printing. Without the engine's library
// no request was made, so there is no answer to read.
struct CupsClient
{
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::ippErrorString) errorString = nullptr;
    decltype(&::cupsServer) server = nullptr;
    decltype(&::ippPort) port = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::httpConnect2) connect = nullptr;
    decltype(&::httpClose) close = nullptr;
    decltype(&::cupsGetNamedDest) namedDest = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;

    // The library Qt's engine loaded, or null while it has loaded none.
    static const CupsClient *loaded()
    {
        static CupsClient client;
        static bool resolved = false;
        if (!resolved)
            resolved = client.resolve();
        return resolved ? &client : nullptr;
    }

private:
    bool resolve()
    {
        // The reference RTLD_NOLOAD takes is kept for the rest of the run.
        void *library = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            return false;
        const auto bind = [library](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        return bind(lastError, "cupsLastError") && bind(lastErrorString, "cupsLastErrorString") &&
               bind(errorString, "ippErrorString") && bind(server, "cupsServer") && bind(port, "ippPort") &&
               bind(encryption, "cupsEncryption") && bind(connect, "httpConnect2") && bind(close, "httpClose") &&
               bind(namedDest, "cupsGetNamedDest") && bind(freeDests, "cupsFreeDests");
    }
};

QString lastReason(const CupsClient &cups)
{
    const QString reason = QString::fromUtf8(cups.lastErrorString()).trimmed();
    return reason.isEmpty() ? QString::fromUtf8(cups.errorString(cups.lastError())) : reason;
}

// Where the client library failed before the scheduler answered, its own text is only the
// system's error number: the scheduler is asked about the queue instead.
QString askedAbout(const CupsClient &cups, const QString &queue, const QString &clientReason)
{
    http_t *http = cups.connect(cups.server(), cups.port(), nullptr, AF_UNSPEC, cups.encryption(), 1, 5000, nullptr);
    if (!http)
        return QStringLiteral("The print service does not answer.");
    cups_dest_t *dest = cups.namedDest(http, queue.toLocal8Bit().constData(), nullptr);
    const QString answer = dest ? clientReason : lastReason(cups);
    cups.freeDests(dest ? 1 : 0, dest);
    cups.close(http);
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
    const CupsClient *cups = CupsClient::loaded();
    if (!cups)
        return QString();
    const ipp_status_t status = cups->lastError();
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return QString();
    if (status == IPP_STATUS_ERROR_INTERNAL)
        return askedAbout(*cups, printer.printerName(), lastReason(*cups));
    return lastReason(*cups);
}

} // namespace PrintOutcome

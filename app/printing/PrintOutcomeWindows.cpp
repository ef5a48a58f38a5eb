#include "PrintOutcome.h"

#include <QPrinter>

// On Windows Qt's print engine hands the job to the spooler itself and marks the printer's state when
// the spooler does not take the document; no other answer is kept to ask.
namespace PrintOutcome {

QString failure(const QPrinter &printer)
{
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return QStringLiteral("The printer could not be opened.");
    return QString();
}

} // namespace PrintOutcome

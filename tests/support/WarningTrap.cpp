/*
 * Swaps in a message handler that keeps everything but debug and info messages in one list, shared
 * by all traps and emptied by each new one.
 */
#include "WarningTrap.h"

namespace {

QStringList collected;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        collected.append(message);
}

} // namespace

WarningTrap::WarningTrap() : previous(qInstallMessageHandler(collect))
{
    collected.clear();
}

WarningTrap::~WarningTrap()
{
    qInstallMessageHandler(previous);
}

QStringList WarningTrap::warnings() const
{
    return collected;
}

#include "DisplayReach.h"

namespace DisplayReach {

QString failure(const QByteArray &, const QByteArray &, const QByteArray &)
{
    return QString();
}

} // namespace DisplayReach

#include "PlatformChoice.h"

#include <QString>

namespace PlatformChoice {

QByteArray preferred(bool waylandDisplay, bool x11Display, bool platformChosen, bool x11Places)
{
    if (platformChosen || !waylandDisplay || !x11Display)
        return {};
    return x11Places ? QByteArrayLiteral("xcb;wayland") : QByteArrayLiteral("wayland;xcb");
}

bool compositorPlaces(const QString &platformName)
{
    return platformName.startsWith(QLatin1String("wayland"));
}

} // namespace PlatformChoice

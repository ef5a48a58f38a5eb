#include "PlatformChoice.h"

#include <QString>

namespace PlatformChoice {

QByteArray preferred(bool waylandDisplay, bool x11Display, bool platformChosen)
{
    if (platformChosen || !waylandDisplay || !x11Display)
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

bool compositorPlaces(const QString &platformName)
{
    // The prefix test also matches variants such as "wayland-egl".
    return platformName.startsWith(QLatin1String("wayland"));
}

} // namespace PlatformChoice

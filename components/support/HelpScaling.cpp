#include "HelpScaling.h"

#include <algorithm>
#include <cmath>

namespace HelpScaling {

double Factor(QSize screen)
{
    return std::max(1.0, std::min(screen.height() / 450.0, screen.width() / 800.0));
}

QSize Scaled(QSize client, double factor)
{
    // The default rounding mode takes halves to the even neighbour.
    return {int(std::nearbyint(client.width() * factor)), int(std::nearbyint(client.height() * factor))};
}

} // namespace HelpScaling

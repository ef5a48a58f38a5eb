#include "HelpScaling.h"

#include <algorithm>
#include <cmath>

namespace HelpScaling {
namespace {

int roundHalfToEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
        return int(lower) + 1;
    return int(lower);
}

} // namespace

double Factor(QSize screen)
{
    return std::max(1.0, std::min(screen.height() / 450.0, screen.width() / 800.0));
}

QSize Scaled(QSize client, double factor)
{
    return {roundHalfToEven(client.width() * factor), roundHalfToEven(client.height() * factor)};
}

} // namespace HelpScaling

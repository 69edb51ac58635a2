/*
 * Rounds to the nearest whole number first, so 2.97 gives "3" and not "3.0", while 2.5 keeps its
 * decimal; a non-finite value gives empty text.
 */
#include "platform/chart/ChartValueText.h"

#include <cmath>
#include <cstdio>

namespace platform::chart {

std::string ChartValueText(double value) {
    if (!std::isfinite(value)) return "";
    char buffer[32];
    double whole = std::round(value);
    if (std::fabs(value - whole) < 0.05)
        std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

} // namespace platform::chart

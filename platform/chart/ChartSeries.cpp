/*
 * Reduces a point to the amount a chart may stack or measure, testing bounds before reading it.
 */
#include "platform/chart/ChartSeries.h"

#include <cmath>

namespace platform::chart {

double ChartSeries::ShownValue(size_t category) const {
    if (!show || category >= data.size() || !data[category].show) return 0.0;
    double value = data[category].value;
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

} // namespace platform::chart

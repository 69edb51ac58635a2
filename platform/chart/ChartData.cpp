/*
 * Sizes a chart by names or points: 3 names and a 5-point series give 5.
 */
#include "platform/chart/ChartData.h"

#include <algorithm>

namespace platform::chart {

size_t ChartData::CategoryCount() const {
    size_t count = categories.size();
    for (const ChartSeries& one : series) count = std::max(count, one.data.size());
    return count;
}

} // namespace platform::chart

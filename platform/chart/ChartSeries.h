#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/chart/ChartPoint.h"

namespace platform::chart {

// A named row of points, one per category in category order.
struct ChartSeries {
    std::string name;
    bool show = true;
    std::vector<ChartPoint> data;

    // What the chart draws at a category: 0 for a hidden series or point, a category past the
    // end of the data, and a value that is negative, infinite or not a number.
    double ShownValue(size_t category) const;

    bool operator==(const ChartSeries&) const = default;
};

} // namespace platform::chart

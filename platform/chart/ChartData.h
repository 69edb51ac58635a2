#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/chart/ChartSeries.h"

namespace platform::chart {

// What a chart shows: category names (the columns, or the radar's axes) and the series drawn
// over them. Nothing is drawn until the chart is asked to update.
struct ChartData {
    std::vector<std::string> categories;
    std::vector<ChartSeries> series;

    // The categories, or the longest series when there are more points than names.
    size_t CategoryCount() const;

    bool operator==(const ChartData&) const = default;
};

} // namespace platform::chart

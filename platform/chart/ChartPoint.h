#pragma once

namespace platform::chart {

// One value of a series at one category; a point that is not shown is drawn as nothing.
struct ChartPoint {
    double value = 0.0;
    bool show = true;

    bool operator==(const ChartPoint&) const = default;
};

} // namespace platform::chart

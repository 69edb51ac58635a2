#pragma once

#include <vector>

namespace platform::chart {

// Axis ticks on whole numbers: 0, step, 2 step, ... top, with top at or above the largest value.
struct ChartTicks {
    int step = 1;
    int top = 1;

    // The fewest ticks of a 1, 2 or 5 times a power of ten step that reach the maximum in at
    // most maxIntervals steps. A maximum of 0 (or below, or not a number) gives 0 and 1.
    static ChartTicks ForMaximum(double maximum, int maxIntervals = 6);
    // A fixed top, rounded up to a whole number and to a multiple of the step; a step <= 0 is
    // chosen as ForMaximum would.
    static ChartTicks Fixed(double top, int step, int maxIntervals = 6);

    int Intervals() const { return top / step; }
    std::vector<int> Values() const;

    bool operator==(const ChartTicks&) const = default;
};

} // namespace platform::chart

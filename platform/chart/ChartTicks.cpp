/*
 * Chooses a whole-number step and top so that an axis covers its data. Both factories first clamp
 * the value to the range 0 to LARGEST, and give the default step and top of 1 when nothing lies
 * above zero. The step and top they return are therefore at least 1, which lets the charts divide
 * by them.
 */
#include "platform/chart/ChartTicks.h"

#include <algorithm>
#include <cmath>

namespace platform::chart {

namespace {

// Far beyond any count a person records, and safe from overflow in int.
constexpr double LARGEST = 1e9;

double Reachable(double maximum) {
    if (!std::isfinite(maximum)) return maximum > 0.0 ? LARGEST : 0.0;
    return std::clamp(maximum, 0.0, LARGEST);
}

} // namespace

ChartTicks ChartTicks::ForMaximum(double maximum, int maxIntervals) {
    double value = Reachable(maximum);
    if (value <= 0.0) return {};
    long long intervals = std::max(maxIntervals, 1);
    for (long long power = 1;; power *= 10) {
        // For 13 in 6 intervals, step 1 needs 13 and step 2 needs 7, so step 5 wins with 3 and the
        // top is 15.
        for (long long factor : {1LL, 2LL, 5LL}) {
            long long step = factor * power;
            auto needed = static_cast<long long>(std::ceil(value / static_cast<double>(step)));
            if (needed <= intervals) return {static_cast<int>(step), static_cast<int>(needed * step)};
        }
    }
}

ChartTicks ChartTicks::Fixed(double top, int step, int maxIntervals) {
    double value = Reachable(top);
    if (value <= 0.0) return {};
    ChartTicks ticks = ForMaximum(value, maxIntervals);
    if (step > 0) ticks.step = static_cast<int>(std::min<double>(step, LARGEST));
    auto whole = static_cast<long long>(std::ceil(value));
    // Integer division rounds up to the step: 23 with step 5 gives 27 / 5 * 5 = 25.
    long long rounded = (whole + ticks.step - 1) / ticks.step * ticks.step;
    ticks.top = static_cast<int>(std::min<long long>(rounded, static_cast<long long>(LARGEST)));
    return ticks;
}

std::vector<int> ChartTicks::Values() const {
    std::vector<int> values;
    for (long long v = 0; v <= top; v += step) values.push_back(static_cast<int>(v));
    return values;
}

} // namespace platform::chart

/*
 * Pins down the step and the top of a chart's axis for a given maximum, either with the step
 * chosen to fit an interval budget or with the step asked for. Both give whole numbers starting at
 * 0 with at least one interval, even for input that is zero, negative or not finite.
 */
#include "platform/chart/ChartTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::chart::ChartTicks;

namespace {

struct TickCase {
    double maximum;
    int maxIntervals;
    int step;
    int top;
};

TEST(ChartTicksTest, WholeNumberTicksReachTheMaximumInFewSteps) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Expected steps are 1, 2 or 5 times a power of ten, the smallest that fits the budget. For 13
    // in 6 intervals, step 2 would need 7, so step 5 gives a top of 15. A budget of 0 acts as 1,
    // and infinity ends at a top of 1000000000.
    const TickCase cases[] = {
        {0, 6, 1, 1},    {-3, 6, 1, 1},   {nan, 6, 1, 1},  {-inf, 6, 1, 1},
        {0.4, 6, 1, 1},  {1, 6, 1, 1},    {6, 6, 1, 6},    {7, 6, 2, 8},
        {12, 6, 2, 12},  {13, 6, 5, 15},  {31, 6, 10, 40}, {150, 4, 50, 150},
        {7, 2, 5, 10},   {7, 0, 10, 10},  {inf, 6, 200000000, 1000000000},
    };
    for (const TickCase& c : cases) {
        ChartTicks ticks = ChartTicks::ForMaximum(c.maximum, c.maxIntervals);
        EXPECT_EQ(ticks.step, c.step) << "maximum " << c.maximum;
        EXPECT_EQ(ticks.top, c.top) << "maximum " << c.maximum;
        EXPECT_EQ(ticks.Values().front(), 0);
        EXPECT_EQ(ticks.Values().back(), ticks.top);
        EXPECT_GE(ticks.Intervals(), 1);
    }
}

TEST(ChartTicksTest, FixedTopRoundsUpToItsStep) {
    EXPECT_EQ(ChartTicks::Fixed(150, 50), (ChartTicks{50, 150}));
    EXPECT_EQ(ChartTicks::Fixed(140, 50), (ChartTicks{50, 150}));
    // A step of zero or less means one is chosen: 10 gets step 2 and 3 gets step 1. A step above
    // the maximum, as in the next line, becomes the top itself.
    EXPECT_EQ(ChartTicks::Fixed(10, 0), (ChartTicks{2, 10}));
    EXPECT_EQ(ChartTicks::Fixed(10, 50), (ChartTicks{50, 50}));
    EXPECT_EQ(ChartTicks::Fixed(0, 50), (ChartTicks{1, 1}));
    EXPECT_EQ(ChartTicks::Fixed(3, -2), (ChartTicks{1, 3}));
}

} // namespace

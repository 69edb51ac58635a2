/*
 * Pairs each panel state with its text, so that StatsGraphRule can parse navigation words and
 * StatsNavigation can build node names from the same table.
 */
#pragma once

#include "foundation/text/EnumName.h"

#include <string>

namespace diary {

// The statistics section's state; the member names are the navigation graph's node words.
enum class StatsPanelState {
    Close = 0,
    Enter = 1,
    StatsDialySummaryPanel = 2,
    StatsDialyCellDescriptionPanel = 3,
    StatsWeeklyChartPanel = 4,
    StatsWeeklySummaryPanel = 5,
    StatsWeeklyCellDescriptionPanel = 6,
    StatsMonthlylyChartPanel = 7,
    StatsMonthlySummaryPanel = 8,
    StatsMonthlyCellDescriptionPanel = 9,
};

// The names stand in the order of the enum's numbers, so index 4 is StatsWeeklyChartPanel; a new
// member needs its name at its own index and a larger count.
inline constexpr foundation::EnumName<StatsPanelState, 10> STATS_PANEL_STATE_NAMES(
    {"Close", "Enter", "StatsDialySummaryPanel", "StatsDialyCellDescriptionPanel", "StatsWeeklyChartPanel",
     "StatsWeeklySummaryPanel", "StatsWeeklyCellDescriptionPanel", "StatsMonthlylyChartPanel",
     "StatsMonthlySummaryPanel", "StatsMonthlyCellDescriptionPanel"});

inline std::string ToString(StatsPanelState state) {
    return std::string(STATS_PANEL_STATE_NAMES.Of(state));
}

} // namespace diary

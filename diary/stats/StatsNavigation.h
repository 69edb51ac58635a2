#pragma once

#include "diary/stats/StatsPanelState.h"

#include <string>

namespace diary::StatsNavigation {

// "Stats/<state>/Show": the node of each state of the section.
std::string NodeOf(StatsPanelState state);
// The way in from outside: Enter, then the daily tab.
void Open();
// Back to the home screen, closing the section.
inline constexpr const char* CLOSE_NODE = "Stats/Close/Exit";
void Goto(StatsPanelState state);
// The description state of the list a state shows (a description state gives itself).
StatsPanelState DescriptionOf(StatsPanelState listState);
// One step back: a description to its list, a summary to its chart, a tab to the close node.
StatsPanelState ParentOf(StatsPanelState state);

} // namespace diary::StatsNavigation

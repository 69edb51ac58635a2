/*
 * Maps panel states to navigation nodes and to each other, and moves the section by asking the
 * home graph controller for a node. It keeps no state of its own.
 */
#include "diary/stats/StatsNavigation.h"

#include "foundation/navigation/HomeGraphStateController.h"

namespace diary::StatsNavigation {

using S = StatsPanelState;

std::string NodeOf(StatsPanelState state) {
    // The close node ends in Exit, so it can't follow the pattern below, by which
    // StatsWeeklyChartPanel becomes "Stats/StatsWeeklyChartPanel/Show".
    if (state == S::Close) return CLOSE_NODE;
    return "Stats/" + ToString(state) + "/Show";
}

void Goto(StatsPanelState state) {
    foundation::HomeGraphStateController::Instance().GotoNodeByName(NodeOf(state));
}

void Open() {
    // Enter comes first because StatsNoDataView sets its text and asks for the user's gender on
    // that state.
    Goto(S::Enter);
    Goto(S::StatsDialySummaryPanel);
}

StatsPanelState DescriptionOf(StatsPanelState listState) {
    switch (listState) {
    case S::StatsWeeklySummaryPanel:
    case S::StatsWeeklyCellDescriptionPanel: return S::StatsWeeklyCellDescriptionPanel;
    case S::StatsMonthlySummaryPanel:
    case S::StatsMonthlyCellDescriptionPanel: return S::StatsMonthlyCellDescriptionPanel;
    default: return S::StatsDialyCellDescriptionPanel;
    }
}

StatsPanelState ParentOf(StatsPanelState state) {
    switch (state) {
    case S::StatsDialyCellDescriptionPanel: return S::StatsDialySummaryPanel;
    case S::StatsWeeklySummaryPanel: return S::StatsWeeklyChartPanel;
    case S::StatsWeeklyCellDescriptionPanel: return S::StatsWeeklySummaryPanel;
    case S::StatsMonthlySummaryPanel: return S::StatsMonthlylyChartPanel;
    case S::StatsMonthlyCellDescriptionPanel: return S::StatsMonthlySummaryPanel;
    // The three tabs, Enter and Close itself end here: going back from
    // StatsMonthlyCellDescriptionPanel reaches Close in three steps.
    default: return S::Close;
    }
}

} // namespace diary::StatsNavigation

#pragma once

namespace platform::graph {
class Graph;
}
namespace platform::runtime {
class SceneObject;
}

namespace diary {

class StatsPanelView;

// The statistics section in the home scene: its screen under canvas (hidden), a date picker per
// tab, and a node per state in the navigation graph ("Stats/<state>/Show", and "Stats/<state>/Open"
// for the way back from advice). Buttons are registered under CATEGORY.
class StatsSectionBuilder {
public:
    static constexpr const char* CATEGORY = "Stats";
    static constexpr const char* PANEL = "StatsPanel";
    static constexpr const char* DAILY_TAB = "DailyTab";
    static constexpr const char* WEEKLY_TAB = "WeeklyTab";
    static constexpr const char* MONTHLY_TAB = "MonthlyTab";
    static constexpr const char* CLOSE_BUTTON = "CloseButton";
    static constexpr const char* ADVICE_BUTTON = "AdviceButton";
    static constexpr const char* BACK_BUTTON = "BackButton";
    static constexpr const char* CELL_BUTTON = "Cell";

    static StatsPanelView& Build(platform::runtime::SceneObject& canvas, platform::graph::Graph& graph,
                                 const char* homeNode);
};

} // namespace diary

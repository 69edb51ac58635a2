#pragma once

#include "platform/runtime/Component.h"

namespace diary {

class StatsPanelPod;
class StatsTopPanelView;
class StatsCellDescriptionPanelView;
class StatsDailyPanelView;
class StatsWeeklyPanelView;
class StatsWeeklySummaryPanelView;
class StatsMonthlySummaryPanelView;
class StatsMonthlyPanelView;
class StatsButtomNavigatorView;

// The statistics section's root: reads today and the reason list, then starts its panels.
class StatsPanelView : public platform::runtime::Component {
public:
    // Called once by the home scene's root; a failed read offers a retry and starts nothing.
    void Init();

    StatsPanelPod* Pod = nullptr;
    StatsTopPanelView* statsTopPanelView = nullptr;
    StatsCellDescriptionPanelView* statsCellDescriptionPanelView = nullptr;
    StatsDailyPanelView* statsDialyPanelView = nullptr;
    StatsWeeklyPanelView* statsWeeklyPanelView = nullptr;
    StatsWeeklySummaryPanelView* statsWeeklySummaryPanelView = nullptr;
    StatsMonthlySummaryPanelView* statsMonthlySummaryPanelView = nullptr;
    StatsMonthlyPanelView* statsMonthlyPanelView = nullptr;
    StatsButtomNavigatorView* statsButtomNavigatorView = nullptr;

private:
    void ReadAndStart();
    void InitPanels();
    bool initialised = false;
};

} // namespace diary

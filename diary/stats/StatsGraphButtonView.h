#pragma once

#include "diary/entries/Diary.h"
#include "foundation/dates/DateTime.h"
#include "platform/runtime/Component.h"

#include <string>
#include <vector>

namespace platform::ui {
class Button;
}
namespace platform::runtime {
class SceneObject;
}

namespace diary {

class StatsPanelPod;

enum class StatsGraphButtonState { Weekly = 0, Monthly = 1 };

// The row of day (weekly) or week (monthly) buttons under a chart: a button with entries
// selects its date and opens the summary; one without entries, or without a date this time, is
// disabled and keeps no action of an earlier period.
class StatsGraphButtonView : public platform::runtime::Component {
public:
    void Init();
    void SetDateTimeToButton(const std::vector<foundation::DateTime>& dates, const std::vector<std::vector<Diary>>& groups);
    void ShowStatsGraphButton();
    void HideStatsGraphButton();

    // Scene settings.
    platform::runtime::SceneObject* container = nullptr;
    StatsGraphButtonState state = StatsGraphButtonState::Weekly;
    std::vector<platform::ui::Button*> buttonList;
    // Where a button leads once its date is selected.
    std::string summaryNode;
    // The span the shown buttons share, from the row's centre (in line with the chart's columns).
    float rowLeft = 0;
    float rowWidth = 0;

private:
    StatsPanelPod* statsPanelPod = nullptr;
    std::vector<int> addedActions;
};

} // namespace diary

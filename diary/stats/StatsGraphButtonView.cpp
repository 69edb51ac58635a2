/*
 * Binds a row of chart buttons to the dates of the current period and turns a tap into a selection
 * in the shared StatsPanelPod. Init must run before SetDateTimeToButton, since the tap listeners
 * use the pod pointer it stores. A later call of SetDateTimeToButton replaces the listeners of the
 * call before, using the ids kept in addedActions.
 */
#include "diary/stats/StatsGraphButtonView.h"

#include "diary/stats/StatsPanelPod.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace diary {

void StatsGraphButtonView::Init() {
    statsPanelPod = &foundation::PodProvider::Instance().Get<StatsPanelPod>();
    addedActions.assign(buttonList.size(), -1);
}

void StatsGraphButtonView::SetDateTimeToButton(const std::vector<foundation::DateTime>& dates,
                                               const std::vector<std::vector<Diary>>& groups) {
    // Keeps one id slot per button even if the list's size changed after Init; -1 means that no
    // listener of this view is held.
    addedActions.resize(buttonList.size(), -1);
    for (size_t i = 0; i < buttonList.size(); ++i) {
        platform::ui::Button* button = buttonList[i];
        if (!button) continue;
        if (addedActions[i] >= 0) {
            button->RemoveListener(addedActions[i]);
            addedActions[i] = -1;
        }
        // A button without a date this period would otherwise select a day of another one.
        button->GetSceneObject().SetActive(i < dates.size());
        // The shown buttons split rowWidth evenly and sit in the middle of their slot: seven
        // dates, rowLeft -350 and rowWidth 700 give a step of 100, so button 0 is centred at -300
        // and is 92 wide.
        if (rowWidth > 0 && !dates.empty()) {
            const float step = rowWidth / static_cast<float>(std::min(dates.size(), buttonList.size()));
            auto& rect = platform::ui::RectTransform::Of(button->GetSceneObject());
            rect.SetAnchoredPosition({rowLeft + step * (static_cast<float>(i) + 0.5f), rect.AnchoredPosition().y});
            rect.SetSizeDelta({step - 8, rect.SizeDelta().y});
        }
        const bool hasEntries = i < dates.size() && i < groups.size() && !groups[i].empty();
        button->SetInteractable(hasEntries);
        if (!hasEntries) continue;
        const foundation::DateTime date = dates[i];
        // The date is captured by value because the dates vector belongs to the caller; state is
        // read at the time of the tap.
        addedActions[i] = button->AddListener([this, date] {
            if (state == StatsGraphButtonState::Weekly) {
                statsPanelPod->SetCurrentSelectWeeklyDay(date);
            } else {
                statsPanelPod->SetCurrentSelectMonthlyDay(date);
            }
            if (!summaryNode.empty()) {
                foundation::HomeGraphStateController::Instance().GotoNodeByName(summaryNode);
            }
        });
    }
}

void StatsGraphButtonView::ShowStatsGraphButton() {
    if (container) container->SetActive(true);
}

void StatsGraphButtonView::HideStatsGraphButton() {
    if (container) container->SetActive(false);
}

} // namespace diary

/*
 * Connects the header's widgets to the shared pods in Init: the balance text follows the user pod,
 * and the sort order runs both ways between the drop-down and the list pod. The widgets and pods
 * must be in place before Init runs, since a missing drop-down or history button is skipped there
 * and not looked for again.
 */
#include "points/catalogue/RewardTopPanelView.h"

#include "accounts/record/UserPod.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "points/catalogue/RewardListPanelPod.h"
#include "points/catalogue/RewardSortDropdown.h"

namespace points {

void RewardTopPanelView::Init() {
    userpod = &foundation::PodProvider::Instance().Get<accounts::UserPod>();
    rewardListPanelPod = &foundation::PodProvider::Instance().Get<RewardListPanelPod>();
    userpod->PointListerner.AsObservable()
        .Subscribe([this](int32_t point) {
            if (pointText) pointText->SetText(std::to_string(point));
        })
        .AddTo(*this);
    if (enterRedeemHistory) {
        enterRedeemHistory->AddListener([] {
            auto& hub = foundation::HomeGraphStateController::Instance();
            // The history screen is reached in two steps, and the order of the calls matters:
            // first the settings node, then the history node.
            hub.GotoNodeByName(HISTORY_FIRST_NODE);
            hub.GotoNodeByName(HISTORY_SECOND_NODE);
        });
    }
    if (sortDropdown) {
        RewardListPanelPod* pod = rewardListPanelPod;
        sortDropdown->onValueChanged = [pod](int index) { pod->ChangeRewardSort(index); };
        // The order is the run's (a new home scene keeps it): the caption follows it, never the
        // drop-down's own first option.
        pod->sortType.AsObservable()
            .Subscribe([this](SortType type) {
                // The enum's number is used as the row index, so the drop-down's labels must be in
                // SortType's order. Selecting without notifying keeps this update from calling
                // ChangeRewardSort again.
                if (sortDropdown) sortDropdown->SetValueWithoutNotify(static_cast<int>(type));
            })
            .AddTo(*this);
    }
}

} // namespace points

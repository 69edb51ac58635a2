/*
 * Fills the reward list and keeps it in step with the panel state and the sort order. Opening the
 * list starts GetRedeemList, which loads the redeems and the catalogue together and binds the
 * rows; a sort change while the list is open rebuilds the rows from the pod's kept catalogue. Init
 * must run first, as both paths use the pods it looks up.
 */
#include "points/catalogue/RewardListPanelView.h"

#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/rx/Combinators.h"
#include "points/catalogue/RewardListPanelPod.h"
#include "points/catalogue/RewardPanelPod.h"
#include "points/catalogue/RewardScrollView.h"
#include "points/redeem/RedeemPod.h"

namespace points {

void RewardListPanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    rewardPanelPod = &provider.Get<RewardPanelPod>();
    redeemPod = &provider.Get<RedeemPod>();
    rewardListPanelPod = &provider.Get<RewardListPanelPod>();
    rewardPanelPod->CurrentRewardPanelState.AsObservable()
        .Subscribe([this](RewardPanelState state) {
            if (state == RewardPanelState::RewardListPanel) GetRedeemList();
        })
        .AddTo(*this);
    // Skip(1) drops the value given at subscription, as only later changes need a new sort.
    rewardListPanelPod->sortType.AsObservable()
        .Skip(1)
        .Subscribe([this](SortType type) {
            // A change made while another panel shows needs no work: the next opening reads again
            // and sorts by the current type.
            if (rewardPanelPod->CurrentRewardPanelState.Value() == RewardPanelState::RewardListPanel && rewardScrollView) {
                rewardScrollView->InitScrollview(rewardListPanelPod->GetSortAllReward(type));
            }
        })
        .AddTo(*this);
}

void RewardListPanelView::GetRedeemList() {
    foundation::APILoading::Instance().ShowAPILoading(true);
    // Both reads go out at once; the rows are bound only when the redeems are in, so every tile
    // can test them.
    platform::rx::Zip(redeemPod->GetRedeemList(), rewardListPanelPod->GetAllReward(),
                      [](const std::vector<RedeemBean>&, const std::vector<RewardCellData>& rows) { return rows; })
        .Subscribe(
            [this](const std::vector<RewardCellData>& rows) {
                foundation::APILoading::Instance().HideAPILoading(true);
                // With no rows the list is not bound; the popup's button leads to the home node
                // instead.
                if (!rows.empty()) {
                    if (rewardScrollView) rewardScrollView->InitScrollview(rows);
                    return;
                }
                foundation::AlertDialog::ShowConfirmPopup(
                    EMPTY_TITLE, EMPTY_MESSAGE,
                    [] { foundation::HomeGraphStateController::Instance().GotoNodeByName(EMPTY_NODE); }, std::string(EMPTY_BUTTON));
            },
            [this](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true);
                // The retry may come after the view is gone, so it goes through a handle.
                auto alive = platform::runtime::Handle<RewardListPanelView>(this);
                foundation::ErrorFactory::Instance().CheckErrorString(
                    error, [alive] { if (auto* view = alive.Get()) view->GetRedeemList(); });
            })
        .AddTo(*this);
}

} // namespace points

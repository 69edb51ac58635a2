/*
 * Fills the reward list whenever the reward screen's state becomes RewardListPanel, and binds it
 * again when the sort type changes while that list is showing. Init must run first, since it
 * fetches the pods that the reads and subscriptions use. Each subscription is tied to this view by
 * AddTo.
 */
#include "points/RewardListPanelView.h"

#include "foundation/APILoading.h"
#include "foundation/AlertDialog.h"
#include "foundation/ErrorFactory.h"
#include "foundation/HomeGraphStateController.h"
#include "foundation/PodProvider.h"
#include "points/RedeemPod.h"
#include "points/RewardListPanelPod.h"
#include "points/RewardPanelPod.h"
#include "points/RewardScrollView.h"
#include "platform/rx/Combinators.h"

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
    // A reactive property hands its current value to a new subscriber. Skipping that one keeps
    // Init from binding rows before anything has been read.
    rewardListPanelPod->sortType.AsObservable()
        .Skip(1)
        .Subscribe([this](SortType type) {
            if (rewardPanelPod->CurrentRewardPanelState.Value() == RewardPanelState::RewardListPanel && rewardScrollView) {
                rewardScrollView->InitScrollview(rewardListPanelPod->GetSortAllReward(type));
            }
        })
        .AddTo(*this);
}

void RewardListPanelView::GetRedeemList() {
    // Raised before the reads start; both the result and the error handler take it down before
    // showing anything else.
    foundation::APILoading::Instance().ShowAPILoading(true);
    // Both reads go out at once; the rows are bound only when the redeems are in, so every tile
    // can test them.
    platform::rx::Zip(redeemPod->GetRedeemList(), rewardListPanelPod->GetAllReward(),
                      [](const std::vector<RedeemBean>&, const std::vector<RewardCellData>& rows) { return rows; })
        .Subscribe(
            [this](const std::vector<RewardCellData>& rows) {
                foundation::APILoading::Instance().HideAPILoading(true);
                // An empty catalogue binds nothing: the user gets a dialog whose button leads to
                // EMPTY_NODE.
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
                // The retry may be chosen after this view is gone, so it holds a handle, tests it
                // and does nothing if the view no longer exists.
                auto alive = platform::runtime::Handle<RewardListPanelView>(this);
                foundation::ErrorFactory::Instance().CheckErrorString(
                    error, [alive] { if (auto* view = alive.Get()) view->GetRedeemList(); });
            })
        .AddTo(*this);
}

} // namespace points

/*
 * Fetches the reward screen's pod, then initialises the list, detail, redeem-code and top panels
 * in that order, skipping any that is not set. The list panel subscribes to the same pod's state
 * itself.
 */
#include "points/RewardPanelView.h"

#include "foundation/PodProvider.h"
#include "points/RewardDetailPanelView.h"
#include "points/RewardListPanelView.h"
#include "points/RewardPanelPod.h"
#include "points/RewardRedeemCodePanelView.h"
#include "points/RewardTopPanelView.h"

namespace points {

void RewardPanelView::Init() {
    pod = &foundation::PodProvider::Instance().Get<RewardPanelPod>();
    if (rewardListPanelView) rewardListPanelView->Init();
    if (rewardDetailPanelView) rewardDetailPanelView->Init();
    if (rewardRedeemCodePanelView) rewardRedeemCodePanelView->Init();
    if (rewardTopPanelView) rewardTopPanelView->Init();
}

} // namespace points

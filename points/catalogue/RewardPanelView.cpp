/*
 * Starts the reward screen by initialising its child views in a fixed order; a child left unset in
 * the scene is skipped, so the handles must be filled before Init is called.
 */
#include "points/catalogue/RewardPanelView.h"

#include "foundation/providers/PodProvider.h"
#include "points/catalogue/RewardListPanelView.h"
#include "points/catalogue/RewardPanelPod.h"
#include "points/catalogue/RewardTopPanelView.h"
#include "points/redeem/RewardDetailPanelView.h"
#include "points/redeem/RewardRedeemCodePanelView.h"

namespace points {

void RewardPanelView::Init() {
    pod = &foundation::PodProvider::Instance().Get<RewardPanelPod>();
    if (rewardListPanelView) rewardListPanelView->Init();
    if (rewardDetailPanelView) rewardDetailPanelView->Init();
    if (rewardRedeemCodePanelView) rewardRedeemCodePanelView->Init();
    if (rewardTopPanelView) rewardTopPanelView->Init();
}

} // namespace points

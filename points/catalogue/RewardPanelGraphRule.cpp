/*
 * Turns a navigation word into the reward panel state; Parse yields nothing for a foreign word,
 * and a call before Init does nothing since the pod is still null.
 */
#include "points/catalogue/RewardPanelGraphRule.h"

#include "foundation/providers/PodProvider.h"
#include "points/catalogue/RewardPanelPod.h"

namespace points {

void RewardPanelGraphRule::Init() {
    rewardPanelPod = &foundation::PodProvider::Instance().Get<RewardPanelPod>();
    PanelName = PANEL_NAME;
}

void RewardPanelGraphRule::SetState(const std::string& graphState) {
    const auto state = REWARD_PANEL_STATE_NAMES.Parse(graphState);
    if (state && rewardPanelPod) {
        rewardPanelPod->ChangeCurrentRewardPanelState(*state);
    }
}

} // namespace points

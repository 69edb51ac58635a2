#pragma once

#include "foundation/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"
#include "points/RewardPanelState.h"

namespace points {

// The reward screen's state for the run; the navigation rule "Reward" drives the view.
class RewardPanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void ChangeCurrentRewardPanelState(RewardPanelState state) { CurrentRewardPanelState.SetValue(state); }

    void Ping() override {}

    platform::rx::ReactiveProperty<RewardPanelState> CurrentRewardPanelState{RewardPanelState::Close};
};

} // namespace points

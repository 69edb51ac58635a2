#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "home/robot/RobotAnimationType.h"
#include "home/robot/RobotPanelState.h"
#include "platform/rx/ReactiveProperty.h"

namespace home {

// The robot's shared state for the run: shown or not, its activity, the animation last asked for.
class RobotPod : public foundation::PodProviderComponent {
public:
    void Ping() override {}

    void ChangeRobotCurrentPanelState(RobotPanelState state) { RobotCurrentPanelState.SetValue(state); }
    void SetRobotState(RobotState state) { RobotCurrentState.SetValue(state); }
    void SetRobotAnimationState(RobotAnimationType type) { RobotCurrentAnimationState.SetValue(type); }

    platform::rx::ReactiveProperty<RobotPanelState> RobotCurrentPanelState{RobotPanelState::Close};
    platform::rx::ReactiveProperty<RobotState> RobotCurrentState{RobotState::Idle};
    platform::rx::ReactiveProperty<RobotAnimationType> RobotCurrentAnimationState{RobotAnimationType::Idle1};
};

} // namespace home

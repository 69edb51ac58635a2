#pragma once

#include "diary/stats/StatsPanelState.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"

namespace diary {

// The statistics section's state for the run; the navigation rule "Stats" drives it.
class StatsPanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void SetCurrentStatePanelState(StatsPanelState state) { CurrentStatePanelState.SetValue(state); }

    void Ping() override {}

    platform::rx::ReactiveProperty<StatsPanelState> CurrentStatePanelState{StatsPanelState::Close};
};

} // namespace diary

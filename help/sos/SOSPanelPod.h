#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "help/sos/SOSPanelState.h"
#include "platform/rx/ReactiveProperty.h"

namespace help {

// The SOS section's state for the run; the navigation rule "SOS" drives the screen.
class SOSPanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void SetCurrentSOSPanelState(SOSPanelState state) { CurrentSOSPanelState.SetValue(state); }

    void Ping() override {}

    platform::rx::ReactiveProperty<SOSPanelState> CurrentSOSPanelState{SOSPanelState::Close};
};

} // namespace help

#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "help/advice/AdviceEnterState.h"
#include "help/advice/AdvicePanelState.h"
#include "platform/rx/ReactiveProperty.h"

namespace help {

// The advice section's state for the run; the navigation rules "Advice" and "AdviceEnter"
// drive the screen and where the section was entered from.
class AdvicePanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void SetCurrentAdvicePanelState(AdvicePanelState state) { CurrentAdvicePanelState.SetValue(state); }
    void SetCurrentAdviceEnterState(AdviceEnterState state) { CurrentAdviceEnterState.SetValue(state); }

    void Ping() override {}

    platform::rx::ReactiveProperty<AdvicePanelState> CurrentAdvicePanelState{AdvicePanelState::Close};
    platform::rx::ReactiveProperty<AdviceEnterState> CurrentAdviceEnterState{AdviceEnterState::UnSelected};
};

} // namespace help

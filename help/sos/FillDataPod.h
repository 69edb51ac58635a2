#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "help/sos/FillDataPanelState.h"
#include "platform/rx/ReactiveProperty.h"

namespace help {

// The personal-data form's state for the run; the navigation rule "FillPanel" drives it.
class FillDataPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void SetCurrentFillPanelState(FillDataPanelState state) { CurrentFillPanelState.SetValue(state); }

    void Ping() override {}

    platform::rx::ReactiveProperty<FillDataPanelState> CurrentFillPanelState{FillDataPanelState::Close};
};

} // namespace help

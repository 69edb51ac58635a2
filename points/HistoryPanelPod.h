#pragma once

#include "foundation/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"
#include "points/HistoryPanelState.h"

namespace points {

// The history screen's state for the run; the navigation rule "History" drives the tab.
class HistoryPanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void SetCurrentHistoryPanelState(HistoryPanelState state) { CurrentHistoryPanelState.SetValue(state); }

    void Ping() override {}

    platform::rx::ReactiveProperty<HistoryPanelState> CurrentHistoryPanelState{HistoryPanelState::Close};
};

} // namespace points

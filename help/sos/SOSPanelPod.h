#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "help/sos/SOSPanelState.h"
#include "help/sostopics/SOSSelectTopicCellPod.h"
#include "help/sostopics/SelectTopicData.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

namespace help {

class SOSSelectTopicCellView;

// The SOS section's state for the run; the navigation rule "SOS" drives the screen, and every
// panel reads the chosen topic from CurrentSelectCell.
class SOSPanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void SetCurrentSOSPanelState(SOSPanelState state) { CurrentSOSPanelState.SetValue(state); }
    void SetCurrentSelectCell(SOSSelectTopicCellView* cell);

    // The built-in topic list, loaded and mapped; one value on the main thread. Disposing the
    // subscription does not stop the load.
    platform::rx::Observable<SelectTopicDataList> GetTopic() const;
    // The chosen topic's pod; an empty one (id 0) while no topic has been chosen.
    SOSSelectTopicCellPod ChosenTopic() const;

    void Ping() override {}

    platform::rx::ReactiveProperty<SOSPanelState> CurrentSOSPanelState{SOSPanelState::Close};
    // The topic cell last chosen; empty until one is (cells live with their scene).
    platform::rx::ReactiveProperty<platform::runtime::Handle<SOSSelectTopicCellView>> CurrentSelectCell{
        platform::runtime::Handle<SOSSelectTopicCellView>()};
};

} // namespace help

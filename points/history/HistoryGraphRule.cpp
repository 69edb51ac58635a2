/*
 * Turns a navigation state word into the history pod's current tab. Init has to come first: until
 * it has fetched the pod, SetState drops even a valid word.
 */
#include "points/history/HistoryGraphRule.h"

#include "foundation/providers/PodProvider.h"
#include "points/history/HistoryPanelPod.h"

namespace points {

void HistoryGraphRule::Init() {
    historyPanelPod = &foundation::PodProvider::Instance().Get<HistoryPanelPod>();
    PanelName = PANEL_NAME;
}

void HistoryGraphRule::SetState(const std::string& graphState) {
    const auto state = HISTORY_PANEL_STATE_NAMES.Parse(graphState);
    if (state && historyPanelPod) {
        historyPanelPod->SetCurrentHistoryPanelState(*state);
    }
}

} // namespace points

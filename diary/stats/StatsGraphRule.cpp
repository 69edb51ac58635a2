/*
 * Translates a navigation word into the pod's panel state; until Init has stored the pod, SetState
 * does nothing, as it does for a word that Parse rejects.
 */
#include "diary/stats/StatsGraphRule.h"

#include "diary/stats/StatsPanelPod.h"
#include "foundation/providers/PodProvider.h"

namespace diary {

void StatsGraphRule::Init() {
    statsPanelPod = &foundation::PodProvider::Instance().Get<StatsPanelPod>();
    PanelName = PANEL_NAME;
}

void StatsGraphRule::SetState(const std::string& graphState) {
    auto state = STATS_PANEL_STATE_NAMES.Parse(graphState);
    if (state && statsPanelPod) {
        statsPanelPod->SetCurrentStatePanelState(*state);
    }
}

} // namespace diary

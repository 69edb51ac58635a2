/*
 * Turns a navigation node's word into the SOS section's state; before Init has found the pod, or
 * for an unknown word, SetState changes nothing.
 */
#include "help/sos/SOSGraphRule.h"

#include "foundation/providers/PodProvider.h"
#include "help/sos/SOSPanelPod.h"

namespace help {

void SOSGraphRule::Init() {
    sosPanelPod = &foundation::PodProvider::Instance().Get<SOSPanelPod>();
    PanelName = PANEL_NAME;
}

void SOSGraphRule::SetState(const std::string& graphState) {
    const auto state = SOS_PANEL_STATE_NAMES.Parse(graphState);
    if (state && sosPanelPod) {
        sosPanelPod->SetCurrentSOSPanelState(*state);
    }
}

} // namespace help

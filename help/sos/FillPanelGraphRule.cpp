/*
 * Turns a navigation node's word into the personal-data form's state; Init must run first, since
 * until it finds the pod SetState does nothing.
 */
#include "help/sos/FillPanelGraphRule.h"

#include "foundation/providers/PodProvider.h"
#include "help/sos/FillDataPod.h"

namespace help {

void FillPanelGraphRule::Init() {
    fillDataPod = &foundation::PodProvider::Instance().Get<FillDataPod>();
    PanelName = PANEL_NAME;
}

void FillPanelGraphRule::SetState(const std::string& graphState) {
    const auto state = FILL_DATA_PANEL_STATE_NAMES.Parse(graphState);
    if (state && fillDataPod) {
        fillDataPod->SetCurrentFillPanelState(*state);
    }
}

} // namespace help

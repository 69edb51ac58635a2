/*
 * Passes the words of the "Advice" rule on to AdvicePanelPod, so "AdvicePanel" selects
 * AdvicePanelState::AdvicePanel. Without the pod that Init fetches, SetState does nothing.
 */
#include "help/advice/AdviceGraphRule.h"

#include "foundation/providers/PodProvider.h"
#include "help/advice/AdvicePanelPod.h"

namespace help {

void AdviceGraphRule::Init() {
    advicePanelPod = &foundation::PodProvider::Instance().Get<AdvicePanelPod>();
    PanelName = PANEL_NAME;
}

void AdviceGraphRule::SetState(const std::string& graphState) {
    const auto state = ADVICE_PANEL_STATE_NAMES.Parse(graphState);
    if (state && advicePanelPod) {
        advicePanelPod->SetCurrentAdvicePanelState(*state);
    }
}

} // namespace help

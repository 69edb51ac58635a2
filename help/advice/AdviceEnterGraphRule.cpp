/*
 * Passes the words of the "AdviceEnter" rule on to AdvicePanelPod as an AdviceEnterState. Init has
 * to run first: until it has fetched the pod, SetState drops valid words too.
 */
#include "help/advice/AdviceEnterGraphRule.h"

#include "foundation/providers/PodProvider.h"
#include "help/advice/AdvicePanelPod.h"

namespace help {

void AdviceEnterGraphRule::Init() {
    advicePanelPod = &foundation::PodProvider::Instance().Get<AdvicePanelPod>();
    PanelName = PANEL_NAME;
}

void AdviceEnterGraphRule::SetState(const std::string& graphState) {
    const auto state = ADVICE_ENTER_STATE_NAMES.Parse(graphState);
    if (state && advicePanelPod) {
        advicePanelPod->SetCurrentAdviceEnterState(*state);
    }
}

} // namespace help

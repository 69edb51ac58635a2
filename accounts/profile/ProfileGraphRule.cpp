/*
 * Passes a navigation word on to ProfilePanelPod as a panel state. Init must run first: until it
 * has looked up the pod, SetState drops every word.
 */
#include "accounts/profile/ProfileGraphRule.h"

#include "accounts/profile/ProfilePanelPod.h"
#include "foundation/providers/PodProvider.h"

namespace accounts {

void ProfileGraphRule::Init() {
    profilePanelPod = &foundation::PodProvider::Instance().Get<ProfilePanelPod>();
    PanelName = PANEL_NAME;
}

void ProfileGraphRule::SetState(const std::string& graphState) {
    const auto state = PROFILE_PANEL_STATE_NAMES.Parse(graphState);
    if (state && profilePanelPod) {
        profilePanelPod->SetCurrentProfilePanelState(*state);
    }
}

} // namespace accounts

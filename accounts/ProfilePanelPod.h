#pragma once

#include "accounts/ProfilePanelState.h"
#include "foundation/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"

namespace accounts {

// The profile panel's state for the run; the navigation rule "Profile" drives it.
class ProfilePanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void SetCurrentProfilePanelState(ProfilePanelState state) { CurrentProfilePanelState.SetValue(state); }

    void Ping() override {}

    platform::rx::ReactiveProperty<ProfilePanelState> CurrentProfilePanelState{ProfilePanelState::Close};
};

} // namespace accounts

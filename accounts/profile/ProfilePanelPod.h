#pragma once

#include "accounts/profile/ProfilePanelState.h"
#include "accounts/record/UserBean.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

#include <memory>

namespace accounts {

class UserRepository;

// The profile panel's state for the run; the navigation rule "Profile" drives it.
class ProfilePanelPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void SetCurrentProfilePanelState(ProfilePanelState state) { CurrentProfilePanelState.SetValue(state); }
    // The user record: read from the backend when isFetch, else the cached one when there is one.
    platform::rx::Observable<std::shared_ptr<UserBean>> GetUserData(bool isFetch);

    void Ping() override {}

    platform::rx::ReactiveProperty<ProfilePanelState> CurrentProfilePanelState{ProfilePanelState::Close};

private:
    // Taken at first use: the navigation rule makes this pod where no backend is connected.
    UserRepository& Repository();

    UserRepository* userRepository = nullptr;
};

} // namespace accounts

#pragma once

#include "accounts/LoginState.h"
#include "foundation/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"

namespace accounts {

// The login scene's state for the run. Only the navigation rule "Login" changes the screen, and
// the value outlives the scene: a new load of the login scene starts from the screen it was left on.
class LoginPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void ChangeLoginStage(LoginState loginState) { state.SetValue(loginState); }

    void Ping() override {}

    platform::rx::ReactiveProperty<LoginState> state{LoginState::Login};
};

} // namespace accounts

#pragma once

#include "accounts/signin/LoginState.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"

namespace accounts {

// The login scene's state for the run. Only the navigation rule "Login" changes the screen, and
// the value outlives the scene: a new load of the login scene starts from the screen it was left on.
class LoginPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void ChangeLoginStage(LoginState loginState) { state.SetValue(loginState); }
    // Clears both provider flags; the sign-in panel does so each time it opens.
    void ResetCheckRegisterProvider() {
        IsRegistedFacebook = false;
        IsRegisterdApple = false;
    }

    void Ping() override {}

    platform::rx::ReactiveProperty<LoginState> state{LoginState::Login};
    // A Facebook or Apple sign-in found no user document: registration fills its form from the
    // provider's profile and skips the password step.
    bool IsRegistedFacebook = false;
    bool IsRegisterdApple = false;
};

} // namespace accounts

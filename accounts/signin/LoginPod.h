#pragma once

#include "accounts/signin/LoginState.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"

#include <string>

namespace accounts {

// The login scene's state for the run. Only the navigation rule "Login" changes the screen, and
// the value outlives the scene: a new load of the login scene starts from the screen it was left on.
class LoginPod : public foundation::PodProviderComponent {
public:
    // Subscribers hear only of a change.
    void ChangeLoginStage(LoginState loginState) { state.SetValue(loginState); }
    // Clears the provider flags and the unfinished address; the sign-in panel does so each time it opens.
    void ResetCheckRegisterProvider() {
        IsRegistedFacebook = false;
        IsRegisterdApple = false;
        UnfinishedEmail.clear();
    }
    // The account is signed in already: registration makes only its record, without the
    // password step.
    bool HasAccount() const { return IsRegistedFacebook || IsRegisterdApple || !UnfinishedEmail.empty(); }

    void Ping() override {}

    platform::rx::ReactiveProperty<LoginState> state{LoginState::Login};
    // A Facebook or Apple sign-in found no user document: registration fills its form from the
    // provider's profile and skips the password step.
    bool IsRegistedFacebook = false;
    bool IsRegisterdApple = false;
    // The address of an e-mail account that signed in without a user record (its registration
    // was cut short), or empty: registration goes on from the form with this address.
    std::string UnfinishedEmail;
};

} // namespace accounts

#pragma once

#include "accounts/social/FacebookBean.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"

#include <optional>

namespace accounts {

class FacebookRepository;
class UserRepository;

// The Facebook sign-in as one stream: Facebook, the sign-in service, the user-document test.
// Main thread only.
class FacebookPod : public foundation::PodProviderComponent {
public:
    // Takes the repositories and starts the SDK's set-up; its outcome is only logged.
    void Init();
    // True when the signed-in account has its user document, false when it has none; the account
    // is then signed in and held by UserRepository. Delivered on the main thread. Every call asks
    // Facebook again, so a later person on the device never signs in with an earlier one's token.
    platform::rx::Observable<bool> Login();

    void Ping() override {}

    // The profile of the last successful Facebook step; the registration form reads it.
    std::optional<FacebookBean> facebookBean;

private:
    FacebookRepository* facebookRepository = nullptr;
    UserRepository* userRepository = nullptr;
};

} // namespace accounts

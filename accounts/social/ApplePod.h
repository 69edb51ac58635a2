#pragma once

#include "accounts/social/AppleBean.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"

#include <optional>

namespace platform::social {
class LocalAppleAuthManager;
}

namespace accounts {

class AppleRepository;
class UserRepository;

// The Apple sign-in as one stream: Apple, the sign-in service, the user-document test. Init
// first, then the rest. Main thread only.
class ApplePod : public foundation::PodProviderComponent {
public:
    // Whether an Apple user id is stored (after registering the revocation notice).
    platform::rx::Observable<bool> Init();
    bool IsAlreadyLoginApple() const;
    // Whether the stored Apple ID still authorises the app; false signs nothing out by itself.
    platform::rx::Observable<bool> CheckCredential();
    // True when the signed-in account already has its user document; on the main thread.
    platform::rx::Observable<bool> Login();
    void LogOut();
    // For the sign-in panel's per-frame Update; none where unsupported.
    platform::social::LocalAppleAuthManager* GetIAppleAuth() const;

    void Ping() override {}

    // The profile of the last sign-in; the registration form reads it.
    std::optional<::accounts::AppleBean> AppleBean;

private:
    // Taken from the repository provider at first use.
    AppleRepository& Repository() const;

    mutable AppleRepository* appleRepository = nullptr;
    mutable UserRepository* userRepository = nullptr;
};

} // namespace accounts

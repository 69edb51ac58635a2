#pragma once

#include "accounts/social/AppleBean.h"
#include "platform/rx/Observable.h"
#include "platform/social/AppleIdCredential.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::social {
class LocalAppleAuthManager;
struct AppleAuthorizationError;
}

namespace accounts {

// The platform's Sign in with Apple, the stored Apple user id ("AppleUserId") and the
// revocation notice. Answers arrive when the manager's Update runs (every frame, on the main
// thread). Without Sign in with Apple on the device there is no manager and the streams fail.
class AppleService {
public:
    static constexpr const char* AppleUserIdKey = "AppleUserId";

    AppleService();
    ~AppleService();

    // Registers the revocation notice; then whether an Apple user id is stored.
    platform::rx::Observable<bool> Init();
    bool IsAlreadyLoginApple() const;
    // Authorised: true. Revoked, not found or transferred: the stored id is deleted and false.
    platform::rx::Observable<bool> CheckCredentialStatusForUserId();
    platform::rx::Observable<platform::social::AppleIdCredential> SignInWithApple(const std::string& nonce);
    static std::optional<AppleBean> SetupAppleData(const std::string& appleUserId,
                                                   const std::optional<platform::social::AppleIdCredential>& receivedCredential);
    // Deletes the stored id; there is no Apple sign-out.
    void LogOut();

    // None where Sign in with Apple is not supported.
    platform::social::LocalAppleAuthManager* AppleAuthManager() const { return _appleAuthManager.get(); }

    // Apple's failure as the app's error: message and inner error the text, code as Apple gives it.
    static std::exception_ptr ToErrorObject(const platform::social::AppleAuthorizationError& error);

private:
    static void DeleteStoredUserId();

    std::unique_ptr<platform::social::LocalAppleAuthManager> _appleAuthManager;
};

} // namespace accounts

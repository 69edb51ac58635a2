#pragma once

#include "platform/social/AppleAuthorizationError.h"
#include "platform/social/AppleCredentialState.h"
#include "platform/social/AppleIdCredential.h"
#include "platform/social/LocalAccountPicker.h"
#include "platform/social/LocalAppleProvider.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform::social {

// The Sign in with Apple manager of this device over LocalAppleProvider. Answers, and the
// revocation notice, are queued and delivered only by Update(), which the app calls every frame
// on the main thread. A sign-in shows the account picker; cancelling it fails with 1001.
class LocalAppleAuthManager {
public:
    using CredentialCallback = std::function<void(const AppleIdCredential&)>;
    using StateCallback = std::function<void(AppleCredentialState)>;
    using ErrorCallback = std::function<void(const AppleAuthorizationError&)>;
    using RevokedCallback = std::function<void(const std::string& message)>;

    LocalAppleAuthManager(std::shared_ptr<LocalAppleProvider> provider, std::shared_ptr<LocalAccountPicker> picker);
    ~LocalAppleAuthManager();

    // Full name and e-mail address are always asked for; the stand-in has no state value.
    void LoginWithAppleId(const std::string& nonce, CredentialCallback onSuccess, ErrorCallback onError);
    void GetCredentialState(const std::string& userId, StateCallback onSuccess, ErrorCallback onError);
    void SetCredentialsRevokedCallback(RevokedCallback callback);
    // Delivers what has arrived since the last call.
    void Update();

    // Fault injection for tests: the next credential-state request fails with this error.
    void FailNextCredentialState(AppleAuthorizationError error) { nextStateError = std::move(error); }

private:
    void Post(std::function<void()> delivery);

    std::shared_ptr<LocalAppleProvider> provider;
    std::shared_ptr<LocalAccountPicker> picker;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::optional<AppleAuthorizationError> nextStateError;
    RevokedCallback revoked;
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
};

} // namespace platform::social

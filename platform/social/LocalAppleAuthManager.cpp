/*
 * Turns sign-in, credential-state and revocation results into callbacks that run inside Update.
 * Each result is wrapped as a closure and put in the queue by Post, under the mutex; Update takes
 * the queue and runs it. The shared alive flag tells closures held by the picker or provider
 * whether this manager still exists.
 */
#include "platform/social/LocalAppleAuthManager.h"

#include <exception>

namespace platform::social {

LocalAppleAuthManager::LocalAppleAuthManager(std::shared_ptr<LocalAppleProvider> provider,
                                             std::shared_ptr<LocalAccountPicker> picker)
    : provider(std::move(provider)), picker(std::move(picker)) {}

LocalAppleAuthManager::~LocalAppleAuthManager() {
    *alive = false;
    // The provider outlives this manager; its notice must not reach a destroyed one.
    provider->SetRevokedCallback({});
}

void LocalAppleAuthManager::LoginWithAppleId(const std::string& nonce, CredentialCallback onSuccess,
                                             ErrorCallback onError) {
    // The picker is shared and may hold this answer after the manager is gone, so the flag is
    // checked before any member is touched.
    std::weak_ptr<bool> guard = alive;
    picker->Request("Apple", [this, guard, nonce, onSuccess = std::move(onSuccess),
                              onError = std::move(onError)](const std::optional<LocalAccount>& account) {
        auto living = guard.lock();
        if (!living || !*living) {
            return;
        }
        if (!account) {
            Post([onError] { onError({AppleAuthorizationError::CANCELED, "The user canceled the authorization attempt."}); });
            return;
        }
        try {
            AppleIdCredential credential =
                provider->SignIn({account->email, account->firstName, account->lastName}, nonce);
            Post([onSuccess, credential] { onSuccess(credential); });
        } catch (const std::exception& e) {
            // The text is copied out because e no longer exists when the queued closure runs.
            std::string message = e.what();
            Post([onError, message] { onError({AppleAuthorizationError::FAILED, message}); });
        }
    });
}

void LocalAppleAuthManager::GetCredentialState(const std::string& userId, StateCallback onSuccess,
                                               ErrorCallback onError) {
    // The injected error serves one request: it is cleared here, so the following request reaches
    // the provider again.
    if (nextStateError) {
        AppleAuthorizationError error = std::move(*nextStateError);
        nextStateError.reset();
        Post([onError, error] { onError(error); });
        return;
    }
    AppleCredentialState state = provider->GetCredentialState(userId);
    Post([onSuccess, state] { onSuccess(state); });
}

void LocalAppleAuthManager::SetCredentialsRevokedCallback(RevokedCallback callback) {
    revoked = std::move(callback);
    if (!revoked) {
        provider->SetRevokedCallback({});
        return;
    }
    // The provider may call from any thread; the notice waits for the next Update.
    std::weak_ptr<bool> guard = alive;
    provider->SetRevokedCallback([this, guard](const std::string& message) {
        if (guard.expired()) {
            return;
        }
        Post([this, message] {
            // Tested at delivery, not when queued: a callback cleared in between gets nothing, and
            // a replaced one hands the notice to its successor.
            if (revoked) {
                revoked(message);
            }
        });
    });
}

void LocalAppleAuthManager::Update() {
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex);
        // Swapping under the lock and running outside it lets a callback start another request;
        // Post would otherwise lock the same mutex twice. With three deliveries queued, if the
        // second posts a fourth, this call runs three and the next Update runs the fourth.
        ready.swap(queue);
    }
    for (auto& delivery : ready) {
        delivery();
    }
}

void LocalAppleAuthManager::Post(std::function<void()> delivery) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(delivery));
}

} // namespace platform::social

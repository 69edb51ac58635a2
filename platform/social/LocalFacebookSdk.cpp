/*
 * Runs the sign-in flow and keeps the resulting token for Api. Init must succeed before a sign-in
 * can open the picker; the picker's answer then goes to the provider, and the outcome to the login
 * callback. Nothing is queued: Api answers before it returns.
 */
#include "platform/social/LocalFacebookSdk.h"

#include <exception>

namespace platform::social {

LocalFacebookSdk::LocalFacebookSdk(std::shared_ptr<LocalFacebookProvider> provider,
                                   std::shared_ptr<LocalAccountPicker> picker)
    : provider(std::move(provider)), picker(std::move(picker)) {}

LocalFacebookSdk::~LocalFacebookSdk() { *alive = false; }

void LocalFacebookSdk::Init(InitCallback onInitComplete, HideCallback hide) {
    onHide = std::move(hide);
    // The completion callback runs even when set-up fails, so callers must check IsInitialized.
    // The injected failure applies once.
    initialized = !failNextInit;
    failNextInit = false;
    if (onInitComplete) {
        onInitComplete();
    }
}

void LocalFacebookSdk::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback) {
    if (!initialized) {
        callback({"The Facebook SDK is not initialized.", false});
        return;
    }
    if (nextLoginError) {
        // Cleared before the callback, so a retry made from inside it reaches the picker.
        std::string error = std::move(*nextLoginError);
        nextLoginError.reset();
        callback({error, false});
        return;
    }
    // Paired with onHide(true) in the answer, which comes before the login callback. The early
    // errors above show no screen and send neither notice.
    if (onHide) {
        onHide(false);
    }
    // Lets an answer that arrives after destruction return without touching this.
    std::weak_ptr<bool> guard = alive;
    picker->Request("Facebook", [this, guard, permissions = std::move(permissions),
                                 callback = std::move(callback)](const std::optional<LocalAccount>& account) {
        auto living = guard.lock();
        if (!living || !*living) {
            return;
        }
        if (onHide) {
            onHide(true);
        }
        if (!account) {
            callback({"", true});
            return;
        }
        try {
            FacebookIdentity identity{account->email, account->firstName, account->lastName, account->sharesEmail};
            // Assigned only when Login succeeds; a cancel or an error leaves an earlier token in
            // place.
            currentToken = provider->Login(identity, permissions);
        } catch (const std::exception& e) {
            callback({e.what(), false});
            return;
        }
        callback({"", false});
    });
}

void LocalFacebookSdk::Api(const std::string& query, GraphCallback callback) const {
    if (!currentToken) {
        callback({"An active access token must be used to query information about the current user.", false, ""});
        return;
    }
    try {
        // An unsupported query or a token that fails verification arrives as an exception and
        // becomes the error text.
        callback({"", false, provider->GraphRequest(query, currentToken->accessToken)});
    } catch (const std::exception& e) {
        callback({e.what(), false, ""});
    }
}

} // namespace platform::social

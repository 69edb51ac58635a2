#pragma once

#include "platform/social/FacebookGraphAnswer.h"
#include "platform/social/FacebookLoginAnswer.h"
#include "platform/social/FacebookLoginResult.h"
#include "platform/social/LocalAccountPicker.h"
#include "platform/social/LocalFacebookProvider.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::social {

// The Facebook SDK of this device: set-up, sign-in through the account picker, the current
// access token and the Graph API, over LocalFacebookProvider. Every sign-in request shows the
// picker, also while a token is held. Callbacks run on the thread that answers (the picker's,
// the main thread). Main thread only.
class LocalFacebookSdk {
public:
    using InitCallback = std::function<void()>;
    // isAppShown false: Facebook's screens now cover the app; true: the app shows again.
    using HideCallback = std::function<void(bool isAppShown)>;
    using LoginCallback = std::function<void(const FacebookLoginAnswer&)>;
    using GraphCallback = std::function<void(const FacebookGraphAnswer&)>;

    LocalFacebookSdk(std::shared_ptr<LocalFacebookProvider> provider, std::shared_ptr<LocalAccountPicker> picker);
    ~LocalFacebookSdk();

    void Init(InitCallback onInitComplete, HideCallback onHide);
    bool IsInitialized() const { return initialized; }
    void ActivateApp() { ++activations; }
    int ActivationCount() const { return activations; }

    void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback);
    bool IsLoggedIn() const { return currentToken.has_value(); }
    const std::optional<FacebookLoginResult>& CurrentAccessToken() const { return currentToken; }
    void LogOut() { currentToken.reset(); }
    // GET request with the current access token.
    void Api(const std::string& query, GraphCallback callback) const;

    // Fault injection for tests and the driver: the next Init does not initialise; the next
    // sign-in answers with this error text instead of showing the picker.
    void FailNextInit() { failNextInit = true; }
    void FailNextLogin(std::string errorText) { nextLoginError = std::move(errorText); }

private:
    std::shared_ptr<LocalFacebookProvider> provider;
    std::shared_ptr<LocalAccountPicker> picker;
    // The picker may outlive this SDK (the Apple manager shares it); its answer checks this first.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    HideCallback onHide;
    bool initialized = false;
    bool failNextInit = false;
    int activations = 0;
    std::optional<std::string> nextLoginError;
    std::optional<FacebookLoginResult> currentToken;
};

} // namespace platform::social

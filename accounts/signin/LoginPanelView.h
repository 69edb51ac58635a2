#pragma once

#include "accounts/registration/AwardErrorRule.h"
#include "accounts/signin/LoginPanelPod.h"
#include "accounts/signin/LoginState.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"

#include <exception>
#include <memory>
#include <string>

namespace foundation {
class RegistField;
}
namespace platform::ui {
class Button;
class Text;
}

namespace accounts {

class ApplePod;
class FacebookPod;
class LoginPod;

// The sign-in panel, the first screen of the login scene. When the scene starts it decides on
// automatic sign-in behind its cover; otherwise it offers sign-in by e-mail, Facebook and (where
// the device supports it) Apple, and leads to registration and the password reset.
class LoginPanelView : public platform::runtime::Component {
public:
    static constexpr const char* HOME_SCENE = "HomeScene";
    static constexpr const char* FORGOT_PASSWORD_NODE = "Login/ForgotPassword";
    static constexpr const char* ABOUT_NODE = "Login/About";
    static constexpr const char* FACEBOOK_ERROR_KEY = "error_facebook_login";
    static constexpr const char* APPLE_ERROR_KEY = "error_apple_login";
    static constexpr const char* ERROR_TITLE_KEY = "error_something_wrong_title";
    static constexpr const char* ERROR_CONFIRM_KEY = "error_confirm";
    // An Apple credential check that has not answered by then counts as failed, so the cover
    // and the busy overlay never stay up waiting for it.
    static constexpr double CREDENTIAL_CHECK_TIMEOUT_MS = 10000;

    // Called once by the scene root.
    void Init(LoginPod& pod);

    // The controls' actions (bound by Init; callable by the scene).
    void OnClickLogin();
    void OnClickFacebookLogin();
    void OnClickAppleLogin();
    void OnClickRegister();
    void OnClickForgotPassword();

    // Scene settings.
    LoginState panelState = LoginState::Login;
    platform::runtime::Handle<foundation::RegistField> emailRegisField;
    platform::runtime::Handle<foundation::RegistField> passwordRegisField;
    platform::runtime::Handle<platform::ui::Button> loginButton;
    platform::runtime::Handle<platform::ui::Button> facebookLoginButton;
    platform::runtime::Handle<platform::ui::Button> appleLoginButton;
    platform::runtime::Handle<platform::ui::Button> registerButton;
    platform::runtime::Handle<platform::ui::Button> forgotPasswordButton;
    // Covers the panel while the scene decides on automatic sign-in.
    platform::runtime::Handle<platform::runtime::SceneObject> foreground;
    platform::runtime::Handle<platform::ui::Text> registerText;

    // Set in code.
    LoginPod* loginPod = nullptr;
    std::unique_ptr<LoginPanelPod> loginPanelPod;
    FacebookPod* facebookPod = nullptr;
    ApplePod* applePod = nullptr;

protected:
    void Update() override;

private:
    bool IsAppleSupported() const;
    void OpenPanel();
    void ReadLoginCheck();
    void CheckAppleCredential();
    void OnCredentialChecked(bool isAuthorised);
    void OnCredentialCheckFailed(std::exception_ptr error);
    void CheckAutoLogin();
    void AutoLogin();
    void OnAutoLoginFailed(std::exception_ptr error);
    void EmailLogin();
    void ProviderLogin(const platform::rx::Observable<bool>& login, bool isApple);
    void GetUserDataAfterProviderLogin();
    // Signed in with a record: asks for the registration award (points only where it is
    // missing), then goes home.
    void ClaimRegistrationAward();
    void ShowAwardError(std::exception_ptr error);
    void ShowProviderError(const std::string& messageKey, std::exception_ptr error);
    void HideForeground();
    void ClearField(foundation::RegistField* field);
    void ShowErrorLine(foundation::RegistField* field, bool isValid);

    AwardErrorRule awardErrorRule;
    platform::rx::SerialDisposable credentialCheck;
    bool credentialAnswered = false;
};

} // namespace accounts

#pragma once

#include "accounts/password/ForgotPasswordPanelPod.h"
#include "accounts/signin/LoginState.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <exception>
#include <memory>
#include <string>

namespace foundation {
class RegistField;
}
namespace platform::ui {
class Button;
class RichInputField;
class Text;
}

namespace accounts {

class LoginPod;

// The password-reset form: one e-mail field, its error line, a send button and a back button.
// The answer never tells whether the address has an account: every accepted request, and a
// refusal that would tell that ("auth/user-not-found"), leads to the same reset-sent panel.
class ForgotPasswordPanelView : public platform::runtime::Component {
public:
    static constexpr const char* SUCCESS_NODE = "Login/ForgotPasswordSuccess";
    static constexpr const char* USER_NOT_FOUND = "auth/user-not-found";

    // Called once by the scene root.
    void Init(LoginPod& pod);

    // The controls' actions (bound by Init).
    void OnClickNext();
    void OnClickBack();

    // Scene settings.
    LoginState panelState = LoginState::ForgotPassword;
    platform::runtime::Handle<platform::ui::Button> nextButton;
    platform::runtime::Handle<platform::ui::Button> backButton;
    platform::runtime::Handle<platform::ui::RichInputField> emailInputField;
    platform::runtime::Handle<platform::ui::Text> errorText;
    // The field's block, which shows and hides the error line.
    platform::runtime::Handle<foundation::RegistField> emailRegistField;

    // Set in code.
    LoginPod* loginPod = nullptr;
    std::unique_ptr<ForgotPasswordPanelPod> forgotPasswordPanelPod;

private:
    void SendRequest(const std::string& email);
    void OnSent();
    void OnFailed(const std::string& email, std::exception_ptr error);
    void SetNextInteractable(bool interactable);
    void ShowErrorLine(bool visible);
    void ClearField();
};

} // namespace accounts

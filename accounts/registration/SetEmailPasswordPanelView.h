#pragma once

#include "accounts/signin/LoginState.h"
#include "foundation/input/FormErrorLines.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace foundation {
class RegistField;
}
namespace platform::ui {
class Button;
class Text;
}

namespace accounts {

class LoginPod;
class RegisterPod;

// The second step of an e-mail registration: the address, the password and its confirmation.
// Its next button checks that no user document holds the address, then leads to the robot choice.
class SetEmailPasswordPanelView : public platform::runtime::Component {
public:
    static constexpr const char* SELECT_BOT_NODE = "Login/SelectBot";
    static constexpr const char* USED_EMAIL_HEADER_KEY = "register_error_used_email_header_text";
    static constexpr const char* USED_EMAIL_DESC_KEY = "register_error_used_email_desc_text";
    static constexpr const char* USED_EMAIL_CONFIRM_KEY = "register_error_used_email_confirm_button_text";

    // Called once by the scene root.
    void Init(LoginPod& loginPod, RegisterPod& registerPod);
    // The next button's action, and the retry of its own failure.
    void Regietster();

    // Scene settings.
    LoginState panelState = LoginState::SetPassword;
    platform::runtime::Handle<platform::ui::Button> nextButton;
    platform::runtime::Handle<platform::ui::Button> backButton;
    platform::runtime::Handle<foundation::RegistField> emailRegisField;
    platform::runtime::Handle<foundation::RegistField> passwordRegisField;
    platform::runtime::Handle<foundation::RegistField> confirmPasswordRegisField;
    // Tells that the two passwords differ.
    platform::runtime::Handle<platform::ui::Text> passwordMatch;

private:
    void OpenStep();
    void AttachTextHandlers();

    // The three checked fields; a tap on the next button while it is off brings up their lines.
    foundation::FormErrorLines errorLines;
    LoginPod* loginPod = nullptr;
    RegisterPod* registerPod = nullptr;
};

} // namespace accounts

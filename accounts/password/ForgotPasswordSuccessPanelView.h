#pragma once

#include "accounts/signin/LoginState.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {
class Button;
}

namespace accounts {

class LoginPod;

// The reset-sent panel; its button's way back is the graph's.
class ForgotPasswordSuccessPanelView : public platform::runtime::Component {
public:
    // Keeps the login pod. Called once by the scene root.
    void Init(LoginPod& pod) { loginPod = &pod; }

    LoginState panelState = LoginState::ForgotPasswordSuccess;
    platform::runtime::Handle<platform::ui::Button> nextButton;
    LoginPod* loginPod = nullptr;
};

} // namespace accounts

#pragma once

#include "accounts/signin/LoginState.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/SceneObject.h"

namespace platform::ui {
class Button;
}

namespace accounts {

class LoginPod;

// The agreement page: its page object (with PolicyWebView on it) is active exactly while the
// login state is this view's state, so entering the state makes the web view and leaving it
// destroys it. What the two answers do is the graph's.
class CustomerAgreementView : public platform::runtime::Component {
public:
    // Called once by the scene root.
    void Init(LoginPod& pod);

    // Scene settings.
    LoginState panelState = LoginState::CustomerAgreement;
    platform::runtime::Handle<platform::ui::Button> declineButton;
    platform::runtime::Handle<platform::ui::Button> acceptButton;
    platform::runtime::Handle<platform::runtime::SceneObject> webView;

    // Set in code.
    LoginPod* loginPod = nullptr;
};

} // namespace accounts

#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace accounts {

class LoginPanelView;
class LoginPod;

// The login scene's root: when it first runs it builds the error rules again and wires the
// panels to the login pod. Added last by the scene's builder, after the panels are set.
class LoginView : public platform::runtime::Component {
public:
    // Scene settings. The registration, agreement and password-reset panels join as they are built.
    platform::runtime::Handle<LoginPanelView> loginPanelView;

    LoginPod* loginPod = nullptr;

protected:
    void OnEnable() override;

private:
    void Init();

    bool initialised = false;
};

} // namespace accounts

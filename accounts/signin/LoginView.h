#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <memory>

namespace accounts {

class CustomerAgreementView;
class ForgotPasswordPanelView;
class ForgotPasswordSuccessPanelView;
class LoginPanelView;
class LoginPod;
class RegisterPanelView;
class RegisterPod;
class SelectBotPanelView;
class SetEmailPasswordPanelView;

// The login scene's root: when it first runs it builds the error rules again and wires the
// panels to the login pod. Added last by the scene's builder, after the panels are set.
class LoginView : public platform::runtime::Component {
public:
    LoginView();
    ~LoginView() override;

    // Scene settings.
    platform::runtime::Handle<LoginPanelView> loginPanelView;
    platform::runtime::Handle<CustomerAgreementView> customerAgreementView;
    platform::runtime::Handle<RegisterPanelView> registerPanelView;
    platform::runtime::Handle<SetEmailPasswordPanelView> setEmailPasswordPanelView;
    platform::runtime::Handle<SelectBotPanelView> selectBotPanelView;
    platform::runtime::Handle<ForgotPasswordPanelView> forgotPasswordPanelView;
    platform::runtime::Handle<ForgotPasswordSuccessPanelView> forgotPasswordSuccessPanelView;

    LoginPod* loginPod = nullptr;
    // The registration's state lives with the login scene.
    std::unique_ptr<RegisterPod> registerPod;

protected:
    void OnEnable() override;

private:
    void Init();

    bool initialised = false;
};

} // namespace accounts

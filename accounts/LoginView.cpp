/*
 * Wires the login scene at its first enabling and does nothing at later ones. The error rules and
 * the shared login pod come first, then the registration pod, and the panels that are set receive
 * the pods they work with. A panel that is not set is skipped.
 */
#include "accounts/LoginView.h"

#include "accounts/CustomerAgreementView.h"
#include "accounts/ForgotPasswordPanelView.h"
#include "accounts/ForgotPasswordSuccessPanelView.h"
#include "accounts/LoginPanelView.h"
#include "accounts/RegisterPanelView.h"
#include "accounts/RegisterPod.h"
#include "accounts/SelectBotPanelView.h"
#include "accounts/SetEmailPasswordPanelView.h"
#include "accounts/LoginPod.h"
#include "foundation/ErrorFactory.h"
#include "foundation/PodProvider.h"

namespace accounts {

LoginView::LoginView() = default;
LoginView::~LoginView() = default;

void LoginView::OnEnable() {
    if (!initialised) {
        // Set before Init, so an enabling raised while Init runs cannot wire the panels twice.
        initialised = true;
        Init();
    }
}

void LoginView::Init() {
    foundation::ErrorFactory::Instance().Init();
    loginPod = &foundation::PodProvider::Instance().Get<LoginPod>();
    if (loginPanelView) {
        loginPanelView->Init(*loginPod);
    }
    // Must exist before the next three panels are initialised, as they are handed it.
    registerPod = std::make_unique<RegisterPod>(GetSceneObject());
    if (registerPanelView) {
        registerPanelView->Init(*loginPod, *registerPod);
    }
    if (setEmailPasswordPanelView) {
        setEmailPasswordPanelView->Init(*loginPod, *registerPod);
    }
    if (selectBotPanelView) {
        selectBotPanelView->Init(*loginPod, *registerPod);
    }
    if (customerAgreementView) {
        customerAgreementView->Init(*loginPod);
    }
    if (forgotPasswordPanelView) {
        forgotPasswordPanelView->Init(*loginPod);
    }
    if (forgotPasswordSuccessPanelView) {
        forgotPasswordSuccessPanelView->Init(*loginPod);
    }
}

} // namespace accounts

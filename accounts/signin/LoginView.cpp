/*
 * Connects the login scene's panels to their shared state the first time the component is enabled.
 * Init fetches the LoginPod from its provider, creates the scene's own RegisterPod, and passes one
 * or both to each panel that is set; a panel left unset is skipped.
 */
#include "accounts/signin/LoginView.h"

#include "accounts/agreement/CustomerAgreementView.h"
#include "accounts/password/ForgotPasswordPanelView.h"
#include "accounts/password/ForgotPasswordSuccessPanelView.h"
#include "accounts/registration/RegisterPanelView.h"
#include "accounts/registration/RegisterPod.h"
#include "accounts/registration/SelectBotPanelView.h"
#include "accounts/registration/SetEmailPasswordPanelView.h"
#include "accounts/signin/LoginPanelView.h"
#include "accounts/signin/LoginPod.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/providers/PodProvider.h"

namespace accounts {

LoginView::LoginView() = default;
LoginView::~LoginView() = default;

void LoginView::OnEnable() {
    if (!initialised) {
        // Set before Init runs, so enabling the view again neither wires the panels twice nor
        // replaces the RegisterPod they were given.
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
    // Must exist before the three registration panels below, whose Init calls dereference it.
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

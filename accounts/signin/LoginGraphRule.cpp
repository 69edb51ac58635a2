/*
 * Passes recognised navigation words on to the shared LoginPod as its stage.
 */
#include "accounts/signin/LoginGraphRule.h"

#include "accounts/signin/LoginPod.h"
#include "foundation/providers/PodProvider.h"

namespace accounts {

void LoginGraphRule::Init() {
    loginPod = &foundation::PodProvider::Instance().Get<LoginPod>();
    PanelName = PANEL_NAME;
}

void LoginGraphRule::SetState(const std::string& graphState) {
    const auto state = LOGIN_STATE_NAMES.Parse(graphState);
    // An unknown word, or a pod not yet fetched by Init, leaves the stage unchanged.
    if (state && loginPod) {
        loginPod->ChangeLoginStage(*state);
    }
}

} // namespace accounts

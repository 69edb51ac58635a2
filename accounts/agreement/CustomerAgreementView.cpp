/*
 * Follows the login pod's state, switching the page object on when it equals panelState and off
 * for any other value.
 */
#include "accounts/agreement/CustomerAgreementView.h"

#include "accounts/signin/LoginPod.h"

namespace accounts {

void CustomerAgreementView::Init(LoginPod& pod) {
    loginPod = &pod;
    loginPod->state.AsObservable()
        .Subscribe([this](LoginState state) {
            if (webView) {
                webView->SetActive(state == panelState);
            }
        })
        .AddTo(*this);
}

} // namespace accounts

#include "accounts/LoginView.h"

#include "accounts/LoginPanelView.h"
#include "accounts/LoginPod.h"
#include "foundation/ErrorFactory.h"
#include "foundation/PodProvider.h"

namespace accounts {

void LoginView::OnEnable() {
    if (!initialised) {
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
}

} // namespace accounts

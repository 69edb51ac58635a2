/*
 * Puts one of two robots on the success panel from the gender in the held user record. Init
 * subscribes to a single read whose two outcomes both end in ShowRobot, so a null record and a
 * failed read lead to the same male robot.
 */
#include "help/contactform/SOSSuccessSubmitContactLaterPanelView.h"

#include "accounts/record/UserPod.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"

namespace help {

void SOSSuccessSubmitContactLaterPanelView::Init() {
    userPod = &foundation::PodProvider::Instance().Get<accounts::UserPod>();
    // The callbacks hold a checked handle instead of this, so a result that comes after the view
    // has gone changes nothing.
    platform::runtime::Handle<SOSSuccessSubmitContactLaterPanelView> self(this);
    userPod->GetUserData(false)
        .Subscribe(
            [self](const std::shared_ptr<accounts::UserBean>& user) {
                if (self) {
                    self->ShowRobot(!user || user->botGender == foundation::BotGender::Male);
                }
            },
            [self](std::exception_ptr error) {
                platform::runtime::Log::Warning("SOS success panel: the user record could not be read: " +
                                                foundation::BackendErrorExtension::MessageOf(error));
                if (self) {
                    self->ShowRobot(true);
                }
            })
        .AddTo(*this);
}

void SOSSuccessSubmitContactLaterPanelView::ShowRobot(bool male) {
    if (maleRobot) {
        maleRobot->SetActive(male);
    }
    if (femaleRobot) {
        femaleRobot->SetActive(!male);
    }
}

} // namespace help

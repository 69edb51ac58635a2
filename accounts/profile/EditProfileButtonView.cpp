/*
 * Links a button press to the shared EditProfileButtonPod; the listener reads state at press time
 * and needs pod set first.
 */
#include "accounts/profile/EditProfileButtonView.h"

#include "accounts/profile/EditProfileButtonPod.h"
#include "foundation/providers/PodProvider.h"
#include "platform/ui/Button.h"

namespace accounts {

void EditProfileButtonView::Init() {
    pod = &foundation::PodProvider::Instance().Get<EditProfileButtonPod>();
    if (buttonState) {
        buttonState->AddListener([this] { pod->ChangeEditState(state); });
    }
}

} // namespace accounts

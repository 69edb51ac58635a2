#pragma once

#include "accounts/profile/EditProfileState.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/ReactiveProperty.h"

namespace accounts {

// Which profile field is being edited, shared by the edit buttons, the profile view and the
// field editor.
class EditProfileButtonPod : public foundation::PodProviderComponent {
public:
    void ChangeEditState(accounts::EditProfileState state) { EditProfileState.SetValue(state); }

    void Ping() override {}

    platform::rx::ReactiveProperty<accounts::EditProfileState> EditProfileState{accounts::EditProfileState::close};
};

} // namespace accounts

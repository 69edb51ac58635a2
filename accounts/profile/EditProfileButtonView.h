#pragma once

#include "accounts/profile/EditProfileState.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {
class Button;
}

namespace accounts {

class EditProfileButtonPod;

// The edit button of one profile field: a press chooses that field for the editor.
class EditProfileButtonView : public platform::runtime::Component {
public:
    void Init();

    // Scene settings.
    EditProfileState state = EditProfileState::close;
    platform::runtime::Handle<platform::ui::Button> buttonState;

private:
    EditProfileButtonPod* pod = nullptr;
};

} // namespace accounts

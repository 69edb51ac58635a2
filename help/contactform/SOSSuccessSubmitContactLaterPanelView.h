#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace accounts {
class UserPod;
}
namespace platform::runtime {
class SceneObject;
}

namespace help {

// The panel after a sent contact-me-later request: the user's own robot, chosen once per home
// scene from the held user record (the male one when the record cannot be read).
class SOSSuccessSubmitContactLaterPanelView : public platform::runtime::Component {
public:
    // Called by the section's root when it is initialised.
    void Init();

    // Scene settings.
    platform::runtime::Handle<platform::runtime::SceneObject> maleRobot;
    platform::runtime::Handle<platform::runtime::SceneObject> femaleRobot;

    accounts::UserPod* userPod = nullptr;

private:
    void ShowRobot(bool male);
};

} // namespace help

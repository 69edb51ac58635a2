#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "foundation/robot/BotGender.h"
#include "platform/rx/Subject.h"

namespace home {

// Carries the user's robot gender to one skeleton view, which makes its own pod. A subject: only
// the subscribers present when a gender is sent receive it.
class RobotSkeletonPod : public foundation::PodProviderComponent {
public:
    void Ping() override {}

    void ChangeRobotGender(foundation::BotGender type) { RobotCurrenGender.OnNext(type); }

    platform::rx::Subject<foundation::BotGender> RobotCurrenGender;
};

} // namespace home

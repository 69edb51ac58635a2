#pragma once

#include "platform/runtime/Vector2.h"

namespace platform::runtime {
class SceneObject;
}

namespace home {

class GreetingView;
class HomePanelView;
class RobotView;

// The home section's panel (the idle bonus beside the robot, hidden until earned) and the
// greeting's view, which ends the greeting on a tap of the robot.
class HomePanelBuilder {
public:
    static constexpr const char* CATEGORY = "Home";
    static constexpr const char* PANEL = "HomePanel";
    static constexpr const char* BONUS = "IdleBonus";
    static constexpr const char* BONUS_BUTTON = "IdleBonusButton";
    static constexpr const char* BONUS_EFFECT = "IdleBonusEffect";
    static constexpr const char* GREETING = "Greeting";

    struct Views {
        HomePanelView& panel;
        GreetingView& greeting;
    };
    // The bonus centred at bonusCentre.
    static Views Build(platform::runtime::SceneObject& canvas, RobotView& robot,
                       platform::runtime::Vector2 bonusCentre);
};

} // namespace home

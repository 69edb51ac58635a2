#pragma once

#include "foundation/robot/BotGender.h"
#include "platform/runtime/Vector2.h"

#include <string>

namespace platform::runtime {
class SceneObject;
}
namespace platform::skeleton {
class SkeletonFigure;
}

namespace foundation {

// The companion robot as every screen shows it: the skeletal figure of its gender (male in blue,
// female in coral) on an object of its own, breathing in its resting animation.
class RobotFigureBuilder {
public:
    using Vector2 = platform::runtime::Vector2;

    static constexpr Vector2 SIZE{440, 600};
    static constexpr const char* RESTING_ANIMATION = "Idle1";

    // The figure as the last child of parent, SIZE large, its centre at anchoredPosition from
    // the parent's centre. Nothing of it takes taps.
    static platform::runtime::SceneObject& Build(platform::runtime::SceneObject& parent, const std::string& name,
                                                 foundation::BotGender gender, Vector2 anchoredPosition = {},
                                                 Vector2 size = SIZE);
    // The figure component of an object Build made.
    static platform::skeleton::SkeletonFigure* FigureOf(platform::runtime::SceneObject& robot);
};

} // namespace foundation

#pragma once

#include "foundation/text/EnumName.h"

#include <string>

namespace home {

// The robot's named animations; a figure's animation is found by the member's name.
enum class RobotAnimationType {
    Idle1 = 0,
    Idle2 = 1,
    Hello = 2,
    Happy = 3,
    Care = 4,
    Sad = 5,
    Suggest = 6,
};

inline constexpr foundation::EnumName<RobotAnimationType, 7> ROBOT_ANIMATION_TYPE_NAMES(
    {"Idle1", "Idle2", "Hello", "Happy", "Care", "Sad", "Suggest"});

inline std::string ToString(RobotAnimationType type) { return std::string(ROBOT_ANIMATION_TYPE_NAMES.Of(type)); }

} // namespace home

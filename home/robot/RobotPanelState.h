#pragma once

namespace home {

// Whether the robot is shown.
enum class RobotPanelState {
    Open = 0,
    Close = 1,
};

// The robot's activity; only Idle exists.
enum class RobotState {
    Idle = 0,
};

} // namespace home

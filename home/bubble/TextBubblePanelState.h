#pragma once

namespace home {

// Whether the robot's speech bubble is shown.
enum class TextBubblePanelState {
    Open = 0,
    Close = 1,
};

} // namespace home

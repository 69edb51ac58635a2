#pragma once

namespace home {

// Whether the robot's two-choice bubble is shown.
enum class ButtonTextBubblePanelState {
    Open = 0,
    Close = 1,
};

} // namespace home

#pragma once

#include "platform/runtime/Color.h"

namespace platform::ui {

// How a button that cannot be pressed (its own interactable flag off) is drawn, by the renderer:
// every text on or under it in TEXT and, when it has such a label, the plain fill on its own
// object in FILL, each keeping its alpha; any other graphic on or under it (an icon, a picture)
// at CONTENT_ALPHA. A button without a label keeps its own fill, so a dim that does not dismiss
// stays a dim. A CanvasGroup that holds taps back does not change the look, so nothing greys for
// the length of an animation.
struct DisabledLook {
    static constexpr runtime::Color FILL{0xEE / 255.0f, 0xF0 / 255.0f, 0xF6 / 255.0f, 1};
    static constexpr runtime::Color TEXT{0xA4 / 255.0f, 0xA7 / 255.0f, 0xC2 / 255.0f, 1};
    static constexpr float CONTENT_ALPHA = 0.5f;
};

} // namespace platform::ui

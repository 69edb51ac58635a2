#pragma once

namespace home {

// The speech bubble's layout: grown around a short text, or fixed in height with the text scrolling.
enum class TextBubbleState {
    Wrap = 0,
    Scroll = 1,
};

} // namespace home

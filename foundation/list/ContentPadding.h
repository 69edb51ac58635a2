#pragma once

namespace foundation {

// Margins inside a recycling list's content rectangle.
struct ContentPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

} // namespace foundation

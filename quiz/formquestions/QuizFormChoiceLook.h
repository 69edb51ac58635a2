#pragma once

#include "platform/runtime/Color.h"

namespace quiz {

// How an answer button looks at one of the answer sizes: its fill, its text and its height.
struct QuizFormChoiceLook {
    platform::runtime::Color fill{};
    platform::runtime::Color text{};
    float height = 96;
};

} // namespace quiz

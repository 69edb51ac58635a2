#pragma once

#include <cstddef>

#include "platform/render/Color.h"

namespace platform::render {

// One styled byte range [start, end) of a rich text's plain text.
struct RichSpan {
    enum class Kind { Bold, Italic, Color, Size };

    Kind kind = Kind::Bold;
    size_t start = 0;
    size_t end = 0;
    Color color;        // Kind::Color
    float sizePx = 0.0f; // Kind::Size

    bool operator==(const RichSpan&) const = default;
};

} // namespace platform::render

#pragma once

#include "platform/render/Color.h"

namespace platform::render {

// A soft drop shadow under a shape: drawn as a few growing translucent copies of the shape.
struct Shadow {
    float offsetX = 0.0f;
    float offsetY = 8.0f;
    float blur = 24.0f;
    Color color{0.137f, 0.149f, 0.290f, 0.10f};
};

} // namespace platform::render

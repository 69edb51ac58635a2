#pragma once

#include "platform/render/CornerRadii.h"

namespace platform::render {

// Stretch fills the rect exactly; Contain keeps the aspect and fits inside (centred); Cover
// keeps the aspect, fills the rect and crops what overflows.
enum class ImageFit { Stretch, Contain, Cover };

struct ImageOptions {
    float alpha = 1.0f;
    ImageFit fit = ImageFit::Stretch;
    CornerRadii corners; // rounds the drawn picture's corners
};

} // namespace platform::render

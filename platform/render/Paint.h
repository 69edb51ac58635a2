#pragma once

#include <utility>
#include <variant>

#include "platform/render/Color.h"
#include "platform/render/LinearGradient.h"

namespace platform::render {

// What a fill or stroke is painted with: a solid colour or a linear gradient.
class Paint {
public:
    Paint(Color color) : source(color) {}
    Paint(LinearGradient gradient) : source(std::move(gradient)) {}

    const Color* AsColor() const { return std::get_if<Color>(&source); }
    const LinearGradient* AsGradient() const { return std::get_if<LinearGradient>(&source); }

private:
    std::variant<Color, LinearGradient> source;
};

} // namespace platform::render

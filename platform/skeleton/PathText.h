#pragma once

#include "platform/render/Path.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::skeleton {

// Outlines written as text, SVG-like with absolute commands only: "M x y", "L x y", "H x",
// "V y", "C x1 y1 x2 y2 x y", "Q x1 y1 x y" and "Z"; numbers apart by spaces or commas.
class PathText {
public:
    // nullopt on a syntax error, with the reason in *error.
    static std::optional<render::Path> Parse(std::string_view text, std::string* error);
};

} // namespace platform::skeleton

#pragma once

#include "platform/runtime/Color.h"

#include <optional>
#include <string_view>

namespace help {

// The HTML colour texts of the advice content: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
class HtmlColorUtil {
public:
    static std::optional<platform::runtime::Color> TryParse(std::string_view text);
    // What a text that does not parse is painted with: white, as a plain card.
    static constexpr platform::runtime::Color UNPARSED = {1, 1, 1, 1};
};

} // namespace help

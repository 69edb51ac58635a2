#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace backend::auth {

// Strict UTF-8: overlong forms, surrogates, values past U+10FFFF and cut sequences are invalid.
class Utf8CodePoints {
public:
    // The number of code points, or nullopt when text is not valid UTF-8.
    static std::optional<std::size_t> Count(std::string_view text);
};

} // namespace backend::auth

#pragma once

#include <stdexcept>
#include <string>

namespace foundation {

// Bytes that are not a picture: a download of an HTML error page, a truncated file.
class TextureDecodeError : public std::runtime_error {
public:
    explicit TextureDecodeError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace foundation

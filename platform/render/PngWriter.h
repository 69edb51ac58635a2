#pragma once

#include <cstdint>
#include <string>

namespace platform::render {

// Writes premultiplied ARGB32 rows (Cairo's image format) as an 8-bit RGBA PNG with the same
// pixels Cairo's own writer gives, but with a fast compression level: screenshots are written far
// more often than they are read, and the default level costs tens of milliseconds a picture.
// False with the reason in *error when the file cannot be written.
bool WritePng(const std::string& path, const std::uint8_t* data, int width, int height, int stride,
              std::string* error = nullptr);

} // namespace platform::render

#pragma once

#include <cstddef>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

// Decodes JPEG data (baseline or progressive; RGB, grey or CMYK) into a Cairo ARGB32 surface,
// with libjpeg. Reward and news pictures from the backend are JPEG files.
class JpegDecoder {
public:
    // Pictures larger than this are refused: a small hostile file must not claim gigabytes.
    static constexpr long MAX_PIXELS = 64L * 1024 * 1024;
    static constexpr int MAX_SIDE = 32767; // Cairo's limit

    // Whether the bytes start like a JPEG file (the SOI marker).
    static bool LooksLikeJpeg(const unsigned char* data, size_t size);
    // A new surface the caller destroys, or nullptr with the reason in *error. Truncated data
    // fails rather than showing a half-grey picture.
    static cairo_surface_t* Decode(const unsigned char* data, size_t size, std::string* error = nullptr);
};

} // namespace platform::render

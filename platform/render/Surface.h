#pragma once

#include <cstdint>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Rect.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

// A Cairo ARGB32 image of a fixed pixel size showing the logical canvas letterboxed into it.
class Surface {
public:
    static constexpr int LOGICAL_WIDTH = 1080;
    static constexpr int LOGICAL_HEIGHT = 1920;

    // Throws std::invalid_argument for a non-positive size, std::runtime_error when Cairo fails.
    Surface(int pixelWidth, int pixelHeight, int logicalWidth = LOGICAL_WIDTH, int logicalHeight = LOGICAL_HEIGHT);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Fills every pixel, letterbox bars included.
    void Clear(Color color);
    // Fills one rect of pixels only.
    void ClearPixels(const Rect& pixels, Color color);
    // Writes a PNG; on failure returns false and puts the reason into *error when given.
    [[nodiscard]] bool SavePng(const std::string& path, std::string* error = nullptr) const;

    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }
    int LogicalWidth() const { return logicalWidth; }
    int LogicalHeight() const { return logicalHeight; }
    const Letterbox& Fit() const { return fit; }

    // Raw premultiplied ARGB32 rows in native byte order (SDL_PIXELFORMAT_ARGB8888).
    const std::uint8_t* Data() const;
    int Stride() const;
    // One pixel, un-premultiplied; transparent for a position outside the image.
    Color PixelAt(int x, int y) const;
    // Makes pending Cairo drawing visible through Data() / PixelAt().
    void Flush() const;

    cairo_surface_t* Native() const { return surface; }

private:
    int pixelWidth = 0;
    int pixelHeight = 0;
    int logicalWidth = LOGICAL_WIDTH;
    int logicalHeight = LOGICAL_HEIGHT;
    Letterbox fit;
    cairo_surface_t* surface = nullptr;
};

} // namespace platform::render

#pragma once

#include "platform/render/Color.h"
#include "platform/render/KeptCopies.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

class Surface;

// A decoded picture held as a Cairo ARGB32 surface: PNG (Cairo) or JPEG (libjpeg) files,
// recognised by their content.
class Image {
public:
    // nullptr on failure, with the reason in *error when given.
    static std::unique_ptr<Image> LoadFile(const std::string& path, std::string* error = nullptr);
    // A copy of a rendered surface, for sprites drawn with vector shapes at start time.
    static std::unique_ptr<Image> FromSurface(const Surface& surface);
    // Takes over a decoded ARGB32 image surface (its one reference) without copying it.
    static std::unique_ptr<Image> Adopt(cairo_surface_t* surface);

    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    // One pixel, straight alpha; Transparent() outside the picture. For tests reading a shot.
    Color PixelAt(int x, int y) const;
    cairo_surface_t* Native() const { return surface; }
    // The picture halved `level` times (0: itself), made on first use: drawing much smaller
    // than the original samples a halved copy, which is fast and does not alias.
    cairo_surface_t* Level(int level) const;
    // The picture as last drawn into device pixels (scaled, cut to its corners), by the Painter.
    KeptCopies& Copies() const { return copies; }

private:
    explicit Image(cairo_surface_t* surface);

    cairo_surface_t* surface = nullptr;
    int width = 0;
    int height = 0;
    mutable std::vector<cairo_surface_t*> levels; // levels[i] is level i + 1
    // A picture is mostly shown at one or two sizes (a sprite in a list and enlarged).
    mutable KeptCopies copies{4};
};

} // namespace platform::render

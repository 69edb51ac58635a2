/*
 * Wraps one Cairo image surface and fills, reads and saves its pixels. The constructor either ends
 * with a usable surface or throws, so the other methods use the pointer without checks. SavePng
 * and PixelAt flush Cairo before they read the bytes, while Data leaves the flush to its caller.
 */
#include "platform/render/Surface.h"

#include <cairo.h>

#include <stdexcept>

#include "platform/render/PngWriter.h"

namespace platform::render {

Surface::Surface(int pixelWidth, int pixelHeight, int logicalWidth, int logicalHeight)
    : pixelWidth(pixelWidth), pixelHeight(pixelHeight), logicalWidth(logicalWidth), logicalHeight(logicalHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0)
        throw std::invalid_argument("surface size must be positive");
    fit = Letterbox::Fit(logicalWidth, logicalHeight, pixelWidth, pixelHeight);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
    // Cairo reports failure through an error surface, not null. The surface is destroyed here
    // because the destructor does not run when a constructor throws.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        std::string reason = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        throw std::runtime_error("cannot create a " + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight) +
                                 " surface: " + reason);
    }
}

Surface::~Surface() { cairo_surface_destroy(surface); }

void Surface::Clear(Color color) {
    cairo_t* cr = cairo_create(surface);
    // SOURCE replaces the old pixels, alpha included; the default OVER would blend a translucent
    // color with them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_paint(cr);
    cairo_destroy(cr);
}

void Surface::ClearPixels(const Rect& pixels, Color color) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_rectangle(cr, pixels.x, pixels.y, pixels.width, pixels.height);
    cairo_fill(cr);
    cairo_destroy(cr);
}

bool Surface::SavePng(const std::string& path, std::string* error) const {
    cairo_surface_flush(surface);
    return WritePng(path, Data(), pixelWidth, pixelHeight, Stride(), error);
}

const std::uint8_t* Surface::Data() const { return cairo_image_surface_get_data(surface); }

int Surface::Stride() const { return cairo_image_surface_get_stride(surface); }

Color Surface::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixelWidth || y >= pixelHeight) return Color::Transparent();
    cairo_surface_flush(surface);
    // The stride counts bytes, so the row is found on the byte pointer before x indexes 32-bit
    // pixels.
    auto row = reinterpret_cast<const std::uint32_t*>(Data() + static_cast<size_t>(y) * Stride());
    return Color::FromPremultipliedArgb(row[x]);
}

void Surface::Flush() const { cairo_surface_flush(surface); }

} // namespace platform::render

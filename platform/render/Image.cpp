/*
 * Loads pictures from PNG or JPEG files, copies or adopts Cairo surfaces, and gives out single
 * pixels and reduced sizes. An Image owns its surface and the smaller levels made from it, and
 * destroys them together. Levels are built on first request and kept, so even the const Level call
 * can add to the image's state.
 */
#include "platform/render/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/JpegDecoder.h"
#include "platform/render/Surface.h"

namespace platform::render {

namespace {

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

} // namespace

std::unique_ptr<Image> Image::LoadFile(const std::string& path, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        SetError(error, "cannot load " + path + ": no such file");
        return nullptr;
    }
    // By content, not by name: cached downloads keep whatever name the server gave them.
    std::ifstream in(path, std::ios::binary);
    unsigned char magic[3] = {};
    in.read(reinterpret_cast<char*>(magic), sizeof magic);
    // gcount may be below 3 for a tiny file; only bytes really read are examined.
    if (JpegDecoder::LooksLikeJpeg(magic, static_cast<size_t>(in.gcount()))) {
        // Back to the start, because the decoder needs the leading bytes too.
        in.seekg(0);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string reason;
        cairo_surface_t* surface = JpegDecoder::Decode(bytes.data(), bytes.size(), &reason);
        if (!surface) {
            SetError(error, "cannot load " + path + ": JPEG: " + reason);
            return nullptr;
        }
        return std::unique_ptr<Image>(new Image(surface));
    }
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports failure through an error surface rather than null, so the status has to be
    // asked, and that surface is released as well.
    cairo_status_t status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        SetError(error, "cannot load " + path + ": " + cairo_status_to_string(status));
        return nullptr;
    }
    return std::unique_ptr<Image>(new Image(surface));
}

std::unique_ptr<Image> Image::FromSurface(const Surface& source) {
    source.Flush();
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, source.PixelWidth(), source.PixelHeight());
    cairo_t* cr = cairo_create(copy);
    // SOURCE copies the pixels with their alpha instead of blending them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.Native(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return std::unique_ptr<Image>(new Image(copy));
}

// Takes over the caller's reference: the destructor releases it, so the caller must not.
std::unique_ptr<Image> Image::Adopt(cairo_surface_t* surface) { return std::unique_ptr<Image>(new Image(surface)); }

Image::Image(cairo_surface_t* surface)
    : surface(surface), width(cairo_image_surface_get_width(surface)), height(cairo_image_surface_get_height(surface)) {}

Image::~Image() {
    for (cairo_surface_t* level : levels) cairo_surface_destroy(level);
    cairo_surface_destroy(surface);
}

Color Image::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Transparent();
    // Cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return Color::Transparent();
    // The stride is in bytes and may exceed width * 4, so the row is found on the byte pointer
    // before the cast.
    auto row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * cairo_image_surface_get_stride(surface));
    std::uint32_t argb = row[x];
    // A picture without alpha leaves the top byte undefined.
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24) argb |= 0xff000000u;
    return Color::FromPremultipliedArgb(argb);
}

// Level 0 is the full picture, and each further level halves the one before. Only missing levels
// are built; a request past the smallest gives the smallest.
cairo_surface_t* Image::Level(int level) const {
    while (level > 0 && static_cast<int>(levels.size()) < level) {
        cairo_surface_t* source = levels.empty() ? surface : levels.back();
        int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
        if (w <= 1 && h <= 1) break;
        // Odd sizes round down but never below 1: 100 x 30 goes to 50 x 15, 25 x 7, 12 x 3, 6 x 1,
        // 3 x 1 and 1 x 1, where it stops.
        int hw = std::max(1, w / 2), hh = std::max(1, h / 2);
        cairo_surface_t* half = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, hw, hh);
        cairo_t* cr = cairo_create(half);
        // Uses the real ratio so that the source fills the level exactly: 7 to 3 pixels scales by
        // 3/7, not by 0.5.
        cairo_scale(cr, static_cast<double>(hw) / w, static_cast<double>(hh) / h);
        cairo_set_source_surface(cr, source, 0, 0);
        // The filter belongs to the source pattern, so it is set after the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        levels.push_back(half);
    }
    if (level <= 0 || levels.empty()) return surface;
    // levels starts with level 1, hence the minus one.
    return levels[static_cast<size_t>(std::min<int>(level, static_cast<int>(levels.size())) - 1)];
}

} // namespace platform::render

/*
 * Turns a text into a black-on-white image in two stages: libzint encodes it into a grid of
 * modules, then cairo paints each dark module as a rectangle of whole pixels. Encode returns the
 * grid as a plain value, so the drawing code never touches the zint symbol. Render checks its
 * arguments first, picks the scale and image size from the grid, and reports bad input by
 * exception. RenderSprite wraps the same call in a stream and hands the image to the sprite store.
 */
#include "platform/codes/CodeRenderer.h"

#include "platform/render/Image.h"
#include "platform/render/SpriteStore.h"
#include "platform/render/Surface.h"
#include "platform/runtime/Log.h"
#include "platform/rx/Factories.h"

#include <cairo.h>
#include <zint.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace platform::codes {

namespace {

// Quiet zones in modules: 4 around a QR code, 10 on each side of a linear barcode.
constexpr int QR_QUIET = 4;
constexpr int LINEAR_QUIET = 10;

// The grid holds no quiet zone; Render adds that when it works out the span.
struct Modules {
    int columns = 0;
    int rows = 0;
    bool linear = false;
    std::vector<bool> dark; // row-major; one row for a linear code
};

// The unique_ptr frees the symbol on both throwing paths as well as on return, so everything
// needed from it is copied out before the end.
Modules Encode(const std::string& text, CodeKind kind) {
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol) {
        throw std::runtime_error("cannot create a barcode symbol");
    }
    std::string data = text;
    if (kind == CodeKind::Code39) {
        // Upper-casing works on the copy, so an error message still quotes the caller's text. The
        // lambda takes unsigned char because toupper is undefined for negative values.
        std::transform(data.begin(), data.end(), data.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        symbol->symbology = BARCODE_CODE39;
    } else {
        symbol->symbology = BARCODE_QRCODE;
    }
    int result = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    // Results below ZINT_ERROR are warnings, and the symbol is then used as it is.
    if (result >= ZINT_ERROR) {
        throw std::invalid_argument(std::string("cannot encode \"") + text + "\": " + symbol->errtxt);
    }
    Modules modules;
    modules.columns = symbol->width;
    modules.linear = kind == CodeKind::Code39;
    // A linear code repeats one pattern over its height, so the first row is enough and Render
    // stretches it.
    modules.rows = modules.linear ? 1 : symbol->rows;
    modules.dark.resize(static_cast<size_t>(modules.columns * modules.rows));
    for (int y = 0; y < modules.rows; ++y) {
        for (int x = 0; x < modules.columns; ++x) {
            // zint packs eight modules to a byte, lowest bit first: x = 13 reads byte 1, bit 5.
            modules.dark[static_cast<size_t>(y * modules.columns + x)] = (symbol->encoded_data[y][x >> 3] >> (x & 7)) & 1;
        }
    }
    return modules;
}

} // namespace

std::shared_ptr<const render::Image> CodeRenderer::Render(const std::string& text, CodeKind kind, int width, int height) {
    if (text.empty()) {
        throw std::invalid_argument("cannot encode an empty text");
    }
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a code needs a positive size");
    }
    Modules modules = Encode(text, kind);
    const int quiet = modules.linear ? LINEAR_QUIET : QR_QUIET;
    // The span counts both quiet zones. A QR code of 21 modules spans 29, so a 100 x 100 box gives
    // scale 3, a symbol 63 pixels wide and an origin at 18, beyond the 12 pixels the quiet zone
    // needs.
    const int spanX = modules.columns + 2 * quiet;
    const int spanY = modules.linear ? 1 : modules.rows + 2 * quiet;
    // Whole pixels per module: a scanner needs crisp, equal modules.
    int scale = std::min(width / spanX, modules.linear ? width / spanX : height / spanY);
    int imageWidth = width;
    int imageHeight = height;
    if (scale < 1) {
        scale = 1;
        imageWidth = std::max(width, spanX);
        imageHeight = modules.linear ? height : std::max(height, spanY);
        runtime::Log::Warning("[CodeRenderer] " + std::to_string(width) + " x " + std::to_string(height) +
                              " is too small for \"" + text + "\"; drawn " + std::to_string(imageWidth) + " x " +
                              std::to_string(imageHeight));
    }
    if (!modules.linear) {
        imageWidth = imageHeight = std::max(imageWidth, imageHeight);
    }
    render::Surface surface(imageWidth, imageHeight, imageWidth, imageHeight);
    surface.Clear(render::Color{1, 1, 1, 1});
    cairo_t* cr = cairo_create(surface.Native());
    // Without this, cairo could blend module edges into grey.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    const int symbolWidth = modules.columns * scale;
    const int originX = (imageWidth - symbolWidth) / 2;
    if (modules.linear) {
        // Bars over the full height, less a margin of one quiet module above and below.
        const int margin = std::min(scale * 2, imageHeight / 10);
        for (int x = 0; x < modules.columns; ++x) {
            if (modules.dark[static_cast<size_t>(x)]) {
                cairo_rectangle(cr, originX + x * scale, margin, scale, imageHeight - 2 * margin);
            }
        }
    } else {
        const int originY = (imageHeight - modules.rows * scale) / 2;
        for (int y = 0; y < modules.rows; ++y) {
            for (int x = 0; x < modules.columns; ++x) {
                if (modules.dark[static_cast<size_t>(y * modules.columns + x)]) {
                    cairo_rectangle(cr, originX + x * scale, originY + y * scale, scale, scale);
                }
            }
        }
    }
    // The rectangles above only gather in one path; this single fill paints them all.
    cairo_fill(cr);
    cairo_destroy(cr);
    return std::shared_ptr<const render::Image>(render::Image::FromSurface(surface));
}

rx::Observable<uint64_t> CodeRenderer::RenderSprite(const std::string& text, CodeKind kind, int width, int height) {
    // The text is captured by copy, so the lambda does not depend on the caller's string when it
    // runs later. Render runs inside it, and so do its exceptions.
    return rx::Defer<uint64_t>([text, kind, width, height] {
        return rx::Return(render::SpriteStore::Add(Render(text, kind, width, height)));
    });
}

} // namespace platform::codes

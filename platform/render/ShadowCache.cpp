/*
 * Renders blurred alpha masks of rounded rectangles and keeps them by size, corner radii and blur.
 * Get looks the key up first; on a miss Render fills the shape into an A8 surface and blurs it in
 * place, and the result is stored. The key holds no colour or offset, so one mask serves shadows
 * that differ only in those.
 */
#include "platform/render/ShadowCache.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/render/CairoPath.h"

namespace platform::render {

namespace {

// One box-blur pass of radius r along rows (step 1) or columns (step stride).
void BoxBlur(std::uint8_t* data, int length, int lines, int step, int lineStep, int r) {
    if (r <= 0) return;
    // The pass writes over its own input, so each line is copied first and the sums read the
    // unblurred values.
    std::vector<int> line(static_cast<size_t>(length));
    int window = 2 * r + 1;
    for (int l = 0; l < lines; ++l) {
        std::uint8_t* p = data + static_cast<ptrdiff_t>(l) * lineStep;
        for (int i = 0; i < length; ++i) line[static_cast<size_t>(i)] = p[static_cast<ptrdiff_t>(i) * step];
        int sum = 0;
        // Pixels beyond the ends count as zero while the divisor stays the full window, so
        // coverage fades at the borders.
        for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < length) ? line[static_cast<size_t>(i)] : 0;
        for (int i = 0; i < length; ++i) {
            p[static_cast<ptrdiff_t>(i) * step] = static_cast<std::uint8_t>(sum / window);
            // With r = 2 and i = 5 the sum covers 3 to 7; moving on drops 3 and adds 8.
            int out = i - r, in = i + r + 1;
            if (out >= 0) sum -= line[static_cast<size_t>(out)];
            if (in < length) sum += line[static_cast<size_t>(in)];
        }
    }
}

cairo_surface_t* Render(const ShadowCache::Key& key) {
    // The margin of one blur per side holds the whole spread: blur 24 gives r = 8, and three
    // passes reach 24 pixels.
    int w = key.width + 2 * key.blur, h = key.height + 2 * key.blur;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(1, w), std::max(1, h));
    cairo_t* cr = cairo_create(mask);
    Path shape;
    auto b = static_cast<float>(key.blur);
    shape.AddRoundedRect({b, b, static_cast<float>(key.width), static_cast<float>(key.height)},
                         CornerRadii(static_cast<float>(key.topLeft), static_cast<float>(key.topRight),
                                     static_cast<float>(key.bottomRight), static_cast<float>(key.bottomLeft)));
    SetCairoPath(cr, shape);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Cairo must finish its drawing before the pixels are accessed directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(mask);
    // Three box passes of a third of the blur each come close to a Gaussian.
    std::uint8_t* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    int r = key.blur / 3;
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlur(data, w, h, 1, stride, r);
        BoxBlur(data, h, w, stride, 1, r);
    }
    cairo_surface_mark_dirty(mask);
    return mask;
}

} // namespace

size_t ShadowCache::KeyHash::operator()(const Key& k) const {
    size_t seed = 0;
    for (int v : {k.width, k.height, k.topLeft, k.topRight, k.bottomRight, k.bottomLeft, k.blur})
        seed ^= static_cast<size_t>(v) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}

ShadowCache::ShadowCache(size_t capacity) : masks(capacity) {}

void ShadowCache::SurfaceDeleter::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }

// The cache keeps ownership of the surface, so callers must not destroy it.
cairo_surface_t* ShadowCache::Get(const Key& key) {
    if (auto* found = masks.Find(key)) return found->get();
    return masks.Insert(key, std::unique_ptr<cairo_surface_t, SurfaceDeleter>(Render(key))).get();
}

} // namespace platform::render

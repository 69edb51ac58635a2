/*
 * Multiplies a picture's pixels by a colour and keeps the result for later requests. Get reduces
 * the tint to 8-bit channels, looks up the source address with that colour, and on a miss copies
 * the source into a new surface, scales it in place and stores it beside a weak reference to the
 * source.
 */
#include "platform/render/TintCache.h"

#include <cairo.h>

#include <algorithm>
#include <functional>

#include "platform/render/Image.h"
#include "platform/render/Surface.h"

namespace platform::render {

namespace {

// Rounds to the nearest step: 0.5 gives 128. The clamp keeps a channel from spilling into its
// neighbour's bits in the key.
uint32_t Channel(float value) { return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

size_t TintCache::KeyHash::operator()(const Key& key) const {
    return std::hash<const void*>()(key.source) ^ (std::hash<uint32_t>()(key.rgb) << 1);
}

TintCache::TintCache(size_t capacity) : tinted(capacity) {}

std::shared_ptr<const Image> TintCache::Get(const std::shared_ptr<const Image>& source, Color tint) {
    if (!source) return nullptr;
    Key key{source.get(), (Channel(tint.r) << 16) | (Channel(tint.g) << 8) | Channel(tint.b)};
    Entry* found = tinted.Find(key);
    // An expired source locks to null, which cannot equal the non-null source, so a reused address
    // misses.
    if (found && found->source.lock() == source) return found->image;
    Surface copy(source->Width(), source->Height(), source->Width(), source->Height());
    cairo_surface_t* target = copy.Native();
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source->Native(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo must finish its drawing before the pixels are touched directly, and be told afterwards
    // that they changed.
    cairo_surface_flush(target);
    // Premultiplied channels scale by the tint exactly like straight ones.
    uint32_t r = key.rgb >> 16, g = (key.rgb >> 8) & 0xff, b = key.rgb & 0xff;
    unsigned char* data = cairo_image_surface_get_data(target);
    int stride = cairo_image_surface_get_stride(target);
    for (int y = 0; y < source->Height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int x = 0; x < source->Width(); ++x) {
            uint32_t p = row[x];
            // Division truncates: 200 tinted by 128 gives 100. No channel grows, so colour stays
            // within the untouched alpha, as premultiplied pixels require.
            row[x] = (p & 0xff000000u) | ((((p >> 16) & 0xff) * r / 255) << 16) | ((((p >> 8) & 0xff) * g / 255) << 8) |
                     ((p & 0xff) * b / 255);
        }
    }
    cairo_surface_mark_dirty(target);
    std::shared_ptr<const Image> image = Image::FromSurface(copy);
    // A stale entry (another picture at a reused address) is replaced where it stands.
    if (found) {
        *found = Entry{source, image};
    } else {
        tinted.Insert(key, Entry{source, image});
    }
    return image;
}

} // namespace platform::render

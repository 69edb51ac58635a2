#pragma once

#include <cstddef>
#include <memory>

#include "platform/render/LruCache.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

// Blurred shadow masks by pixel size, radii and blur, so the cards of a list share one mask
// and a frame draws each shadow with a single composite. Bounded: least recently used first.
class ShadowCache {
public:
    struct Key {
        int width = 0;
        int height = 0;
        int topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
        int blur = 0;
        bool operator==(const Key&) const = default;
    };

    explicit ShadowCache(size_t capacity = 64);

    // An A8 mask of the shape grown by `blur` pixels on each side; owned by the cache, valid
    // until the next Get().
    cairo_surface_t* Get(const Key& key);
    size_t Size() const { return masks.Size(); }

private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* surface) const;
    };

    LruCache<Key, std::unique_ptr<cairo_surface_t, SurfaceDeleter>, KeyHash> masks;
};

} // namespace platform::render

#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/Color.h"
#include "platform/render/LruCache.h"

namespace platform::render {

class Image;

// Tinted copies of pictures (each pixel's colour multiplied by the tint, alpha kept), made once
// per picture and tint, so a white icon shown in the primary colour costs one plain draw.
class TintCache {
public:
    explicit TintCache(size_t capacity = 64);

    // The tint's alpha is not applied here (it is a drawing alpha).
    std::shared_ptr<const Image> Get(const std::shared_ptr<const Image>& source, Color tint);
    size_t Size() const { return tinted.Size(); }

private:
    struct Key {
        const Image* source = nullptr;
        uint32_t rgb = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        // The source may be freed and its address reused; a hit must still be the same picture.
        std::weak_ptr<const Image> source;
        std::shared_ptr<const Image> image;
    };

    LruCache<Key, Entry, KeyHash> tinted;
};

} // namespace platform::render

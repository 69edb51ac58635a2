#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/LruCache.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextStyle.h"

namespace platform::render {

// The most recently used layouts by (text, style, box size), so a frame that redraws unchanged
// texts shapes nothing. Bounded by the bytes its layouts hold, so long texts and a stream of
// distinct ones cannot grow it: the least recently used layout goes first.
class TextLayoutCache {
public:
    static constexpr size_t DEFAULT_BYTES = 4u << 20;

    explicit TextLayoutCache(size_t byteBudget = DEFAULT_BYTES);

    std::shared_ptr<const TextLayout> Get(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight);
    void Clear();
    size_t Size() const { return layouts.Size(); }
    size_t ByteBudget() const { return layouts.Capacity(); }
    size_t Bytes() const { return layouts.Cost(); }

private:
    struct Key {
        std::string text;
        TextStyle style;
        float boxWidth = 0.0f;
        float boxHeight = 0.0f;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    LruCache<Key, std::shared_ptr<const TextLayout>, KeyHash> layouts;
};

} // namespace platform::render

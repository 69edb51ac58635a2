/*
 * Shares one layout among requests with the same text, style and box size, and builds a new one
 * only on a miss. Get looks the key up first; a new layout goes into the store together with its
 * estimated size in bytes, as the store is created with a byte budget.
 */
#include "platform/render/TextLayoutCache.h"

#include <functional>

namespace platform::render {

namespace {

// Shifting the seed makes the order count, so boxes of 100 by 200 and 200 by 100 normally hash
// apart.
void Combine(size_t& seed, size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

} // namespace

size_t TextLayoutCache::KeyHash::operator()(const Key& key) const {
    size_t seed = std::hash<std::string>()(key.text);
    const TextStyle& s = key.style;
    Combine(seed, std::hash<std::string>()(s.family));
    Combine(seed, std::hash<float>()(s.sizePx));
    Combine(seed, std::hash<float>()(s.lineHeight));
    Combine(seed, std::hash<float>()(key.boxWidth));
    Combine(seed, std::hash<float>()(key.boxHeight));
    // The switches take one bit each, so bold with wrap gives 1 + 4 = 5, and the enums start above
    // them.
    size_t flags = (s.bold ? 1u : 0u) | (s.italic ? 2u : 0u) | (s.wrap ? 4u : 0u) | (s.richText ? 8u : 0u) |
                   (static_cast<size_t>(s.align) << 4) | (static_cast<size_t>(s.verticalAlign) << 6) |
                   (static_cast<size_t>(s.ellipsize) << 8);
    Combine(seed, flags);
    return seed;
}

TextLayoutCache::TextLayoutCache(size_t byteBudget) : layouts(byteBudget) {}

std::shared_ptr<const TextLayout> TextLayoutCache::Get(std::string_view text, const TextStyle& style, float boxWidth,
                                                       float boxHeight) {
    Key key{std::string(text), style, boxWidth, boxHeight};
    if (auto* found = layouts.Find(key)) return *found;
    auto layout = std::make_shared<const TextLayout>(text, style, boxWidth, boxHeight);
    size_t bytes = layout->MemoryBytes();
    return layouts.Insert(key, std::move(layout), bytes);
}

void TextLayoutCache::Clear() { layouts.Clear(); }

} // namespace platform::render

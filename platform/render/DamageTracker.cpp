/*
 * Finds what to repaint by comparing a frame's items with those of the frame before, by key and
 * print. Update collects the old and new bounds of what differs as pixel rects, merges them down
 * to a few, and then keeps the new items for the next comparison. IndexOf serves both Update and
 * Previous through one shared cursor and a map built on demand, both valid only for the current
 * list.
 */
#include "platform/render/DamageTracker.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Letterbox.h"

namespace platform::render {

namespace {

Rect Union(const Rect& a, const Rect& b) {
    float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

bool Touch(const Rect& a, const Rect& b) {
    // Edges count: spans 0..10 and 10..20 touch, so neighbouring areas merge too.
    return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Bottom() && b.y <= a.Bottom();
}

float Area(const Rect& r) { return r.width * r.height; }

// Logical bounds to whole pixels of the surface, widened by a pixel for antialiasing.
bool ToPixels(const Rect& logical, const Letterbox& fit, int width, int height, Rect& out) {
    Point a = fit.ToTarget({logical.x, logical.y});
    Point b = fit.ToTarget({logical.Right(), logical.Bottom()});
    // A span that maps to 10.2..20.5 becomes 9..22, then is cut to the surface. What lies wholly
    // outside ends up empty and gives false.
    float left = std::max(0.0f, std::floor(std::min(a.x, b.x)) - 1);
    float top = std::max(0.0f, std::floor(std::min(a.y, b.y)) - 1);
    float right = std::min(static_cast<float>(width), std::ceil(std::max(a.x, b.x)) + 1);
    float bottom = std::min(static_cast<float>(height), std::ceil(std::max(a.y, b.y)) + 1);
    if (right <= left || bottom <= top) return false;
    out = {left, top, right - left, bottom - top};
    return true;
}

} // namespace

size_t DamageTracker::IndexOf(const void* key) {
    // A few ahead: a caller may ask for some graphics only (the texts).
    constexpr size_t AHEAD = 4;
    for (size_t at = cursor; at < last.size() && at < cursor + AHEAD; ++at) {
        if (last[at].key == key) {
            cursor = at + 1;
            return at;
        }
    }
    if (!byKeyBuilt) {
        byKey.clear();
        byKey.reserve(last.size());
        // emplace keeps the first index when a key occurs more than once.
        for (size_t i = 0; i < last.size(); ++i) byKey.emplace(last[i].key, i);
        byKeyBuilt = true;
    }
    auto found = byKey.find(key);
    if (found == byKey.end()) return NONE;
    cursor = found->second + 1;
    return found->second;
}

const DrawnItem* DamageTracker::Previous(const void* key) {
    size_t at = IndexOf(key);
    // Points into last, so use it only until the next Update.
    return at == NONE ? nullptr : &last[at];
}

std::vector<DrawnItem> DamageTracker::Spare() {
    // Hands the buffer over, and clear keeps its capacity. A second call before the next Update
    // gets a vector without that room.
    std::vector<DrawnItem> items = std::move(spare);
    items.clear();
    return items;
}

DamageTracker::Damage DamageTracker::Update(std::vector<DrawnItem> items, bool unbounded, const Letterbox& fit,
                                            int pixelWidth, int pixelHeight) {
    Damage damage;
    bool wasKnown = known;
    // After an unbounded frame the next one is whole as well, because its items do not tell where
    // the ink went.
    known = !unbounded;
    changed.clear();
    if (wasKnown && !unbounded) {
        auto add = [&](const Rect& logical) {
            Rect pixels;
            if (ToPixels(logical, fit, pixelWidth, pixelHeight, pixels)) changed.push_back(pixels);
        };
        cursor = 0;
        matched.assign(last.size(), 0);
        for (const DrawnItem& item : items) {
            size_t at = IndexOf(item.key);
            // New this frame, or its old item is already taken by another item: the full bounds
            // count as changed.
            if (at == NONE || matched[at]) {
                add(item.bounds);
                continue;
            }
            matched[at] = 1;
            if (last[at].print != item.print) {
                // The old place must be cleared and the new one drawn, even where they differ only
                // in part.
                add(last[at].bounds);
                add(item.bounds);
            }
        }
        for (size_t i = 0; i < last.size(); ++i) {
            if (!matched[i]) add(last[i].bounds); // gone this frame
        }
    }
    spare = std::move(last);
    last = std::move(items);
    // Cursor and map describe the list just replaced; kept, they would give wrong indices.
    cursor = 0;
    byKeyBuilt = false;
    if (!wasKnown || unbounded) return damage;

    // Overlapping areas merge; past the limit, the two whose union grows least.
    for (bool merged = true; merged;) {
        // Starts over after a merge, since the larger rect may now touch one already passed. Each
        // merge removes a rect, so this ends.
        merged = false;
        for (size_t i = 0; i < changed.size() && !merged; ++i) {
            for (size_t j = i + 1; j < changed.size(); ++j) {
                if (Touch(changed[i], changed[j])) {
                    changed[i] = Union(changed[i], changed[j]);
                    changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    while (changed.size() > MAX_REGIONS) {
        size_t bestI = 0, bestJ = 1;
        float bestGrowth = -1;
        for (size_t i = 0; i < changed.size(); ++i) {
            for (size_t j = i + 1; j < changed.size(); ++j) {
                // Growth is the extra area repainted: two 10 x 10 rects side by side with a gap of
                // 10 have a union of 300, so 100.
                float growth = Area(Union(changed[i], changed[j])) - Area(changed[i]) - Area(changed[j]);
                if (bestGrowth < 0 || growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
            }
        }
        changed[bestI] = Union(changed[bestI], changed[bestJ]);
        changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    float total = 0;
    for (const Rect& r : changed) total += Area(r);
    // On 1000 x 500 pixels, more than 300000 changed pixels repaint the whole surface.
    if (total > WHOLE_SHARE * static_cast<float>(pixelWidth) * static_cast<float>(pixelHeight)) return damage;
    damage.whole = false;
    damage.pixels = changed;
    return damage;
}

} // namespace platform::render

#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/Rect.h"

namespace platform::render {

struct Letterbox;

// What one graphic drew in a frame: where it may have put ink (logical screen space) and a
// fingerprint of everything that decides its pixels, its place in the drawing order included.
struct DrawnItem {
    const void* key = nullptr;
    Rect bounds;
    uint64_t print = 0;
};

// The screen areas that differ between the last frame and this one: the old and the new bounds
// of every graphic that changed, came or went. Whole when a graphic's ink cannot be bounded, when
// nothing was drawn before, or when the areas would cover most of the screen anyway.
class DamageTracker {
public:
    struct Damage {
        bool whole = true;
        std::vector<Rect> pixels; // integer pixel rects of the surface; empty: nothing changed
    };

    // This frame's items; unbounded: some graphic may draw anywhere.
    Damage Update(std::vector<DrawnItem> items, bool unbounded, const Letterbox& fit, int pixelWidth, int pixelHeight);
    // The next Update answers whole (a new surface, an exposed window).
    void Forget() { known = false; }
    // The last Update's item of a graphic, or null. Cheapest when asked in drawing order.
    const DrawnItem* Previous(const void* key);
    // The items of the last Update, in drawing order.
    const std::vector<DrawnItem>& Items() const { return last; }
    // An empty vector with the room of an earlier frame's items, to collect the next frame in.
    std::vector<DrawnItem> Spare();

    static constexpr size_t MAX_REGIONS = 8;
    static constexpr float WHOLE_SHARE = 0.6f;

private:
    // The index in last of a graphic's item, or npos. Items mostly keep their order from frame
    // to frame: the few after the last found are tried first, a map built only on a miss.
    size_t IndexOf(const void* key);
    static constexpr size_t NONE = static_cast<size_t>(-1);

    std::vector<DrawnItem> last;
    std::vector<DrawnItem> spare;
    size_t cursor = 0;
    std::unordered_map<const void*, size_t> byKey;
    bool byKeyBuilt = false;
    std::vector<char> matched; // per item of last, while an Update compares
    std::vector<Rect> changed;
    bool known = false;
};

} // namespace platform::render

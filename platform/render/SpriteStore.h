#pragma once

#include <cstdint>
#include <memory>

namespace platform::render {

class Image;

// Pictures made in memory (codes, charts, vector sprites drawn at start) that a ui::Image shows
// through its sprite id. Ids are never reused. Main thread only.
class SpriteStore {
public:
    static uint64_t Add(std::shared_ptr<const Image> image);
    // Images showing the id draw nothing from the next frame on.
    static void Remove(uint64_t id);
    // nullptr for an unknown or removed id.
    static std::shared_ptr<const Image> Get(uint64_t id);
    static size_t Count();
};

} // namespace platform::render

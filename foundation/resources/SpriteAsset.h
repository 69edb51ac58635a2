#pragma once

#include <string>

namespace foundation {

// An image of the catalogue, ready for platform::ui::Image::SetSprite.
struct SpriteAsset {
    std::string name; // the key it was loaded by
    std::string path; // the image file
};

} // namespace foundation

#pragma once

#include <string>

namespace platform::ui {
class Image;
}

namespace foundation {

// Puts the sprite of resource key on image once it has loaded (not when the image is gone by
// then); a key with no picture leaves the image as it is and logs "<who>: no picture <key>".
void LoadSpriteInto(platform::ui::Image& image, const std::string& key, const std::string& who);

} // namespace foundation

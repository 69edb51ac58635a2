#pragma once

#include <memory>

namespace platform::render {
class Image;
}

namespace foundation {

// The plain stand-in for a picture that cannot be shown: a pale square with a line pictogram of
// a picture, in the disabled colours. Square, as the content pictures are.
class PlaceholderPicture {
public:
    static constexpr int SIZE = 256;
    static std::shared_ptr<const platform::render::Image> Draw();
};

} // namespace foundation

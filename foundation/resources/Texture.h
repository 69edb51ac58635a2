#pragma once

#include "platform/net/Bytes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::render {
class Image;
}

namespace foundation {

// A decoded picture registered in render::SpriteStore, so a ui::Image shows it with
// SetSpriteId(texture->SpriteId()). The sprite is removed when the last reference goes: whoever
// shows a texture keeps its shared_ptr for as long as it is shown. Main thread only (the store).
class Texture {
public:
    // Decodes PNG or JPEG bytes; any thread. Throws TextureDecodeError for bytes that are not a
    // decodable picture (or are too large a one).
    static std::shared_ptr<const platform::render::Image> DecodeImage(const platform::net::Bytes& bytes);
    // Registers a decoded picture. Main thread.
    static std::shared_ptr<const Texture> Create(std::shared_ptr<const platform::render::Image> image,
                                                 std::string name = "");

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    uint64_t SpriteId() const { return spriteId; }
    int Width() const;
    int Height() const;
    const std::string& Name() const { return name; }
    const std::shared_ptr<const platform::render::Image>& Image() const { return image; }

private:
    Texture(std::shared_ptr<const platform::render::Image> image, std::string name);

    std::shared_ptr<const platform::render::Image> image;
    std::string name;
    uint64_t spriteId = 0;
};

} // namespace foundation

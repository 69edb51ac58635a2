#pragma once

#include "platform/ui/Graphic.h"

#include <cstdint>
#include <string>

namespace platform::ui {

// A filled rectangle in a colour, optionally a sprite (a PNG/JPEG file, or an image held in
// memory by the render layer under an id) tinted by that colour, optionally with rounded
// corners. A raycast target by default.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    // A file path; setting one clears the in-memory id, and the reverse.
    const std::string& SpritePath() const { return spritePath; }
    void SetSprite(std::string path);
    // 0: none.
    uint64_t SpriteId() const { return spriteId; }
    void SetSpriteId(uint64_t id);
    bool HasSprite() const { return !spritePath.empty() || spriteId != 0; }
    void ClearSprite();

    // In local units; the renderer limits it to half the shorter side (a pill).
    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value);
    // Fit the sprite inside the rect keeping its aspect, instead of stretching it.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);

private:
    std::string spritePath;
    uint64_t spriteId = 0;
    float cornerRadius = 0;
    bool preserveAspect = false;
};

} // namespace platform::ui

/*
 * Stores an image's look and bumps UIVersion on every setter call, even for an equal value.
 */
#include "platform/ui/Image.h"

#include "platform/ui/UIVersion.h"

namespace platform::ui {

void Image::SetSprite(std::string path) {
    spritePath = std::move(path);
    // Clearing the id here keeps path and id from both being set.
    spriteId = 0;
    UIVersion::Bump();
}

void Image::SetSpriteId(uint64_t id) {
    spriteId = id;
    spritePath.clear();
    UIVersion::Bump();
}

void Image::ClearSprite() {
    spritePath.clear();
    spriteId = 0;
    UIVersion::Bump();
}

void Image::SetCornerRadius(float value) {
    cornerRadius = value;
    UIVersion::Bump();
}

void Image::SetPreserveAspect(bool value) {
    preserveAspect = value;
    UIVersion::Bump();
}

} // namespace platform::ui

#pragma once

namespace platform::render {

// How one character of a laid-out text is moved for a letter animation: an offset in logical px
// and a scale about the character's centre.
struct CharacterTransform {
    float dx = 0.0f;
    float dy = 0.0f;
    float scale = 1.0f;

    bool operator==(const CharacterTransform&) const = default;
};

} // namespace platform::render

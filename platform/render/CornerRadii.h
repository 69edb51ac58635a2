#pragma once

namespace platform::render {

// Per-corner radii of a rounded rectangle; each is clamped to half the shorter side when drawn,
// so a radius of height / 2 (or more) gives a pill.
struct CornerRadii {
    float topLeft = 0.0f;
    float topRight = 0.0f;
    float bottomRight = 0.0f;
    float bottomLeft = 0.0f;

    CornerRadii() = default;
    CornerRadii(float all) : topLeft(all), topRight(all), bottomRight(all), bottomLeft(all) {}
    CornerRadii(float tl, float tr, float br, float bl) : topLeft(tl), topRight(tr), bottomRight(br), bottomLeft(bl) {}

    bool IsZero() const { return topLeft <= 0.0f && topRight <= 0.0f && bottomRight <= 0.0f && bottomLeft <= 0.0f; }
    bool operator==(const CornerRadii&) const = default;
};

} // namespace platform::render

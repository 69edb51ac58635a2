#pragma once

namespace platform::render {

// A position in logical units (the 1080 x 1920 canvas) unless a name says pixels.
struct Point {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const Point&) const = default;
};

} // namespace platform::render

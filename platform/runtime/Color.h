/*
 * A plain colour value whose arithmetic works on all four channels, alpha included.
 */
#pragma once

namespace platform::runtime {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Results are not clamped: 0.75 + 0.5 gives 1.25, so callers must limit the range themselves.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace platform::runtime

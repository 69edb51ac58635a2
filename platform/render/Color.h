#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::render {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nullopt for anything else.
    static std::optional<Color> TryParseHex(std::string_view hex);
    // For constants written in code: a malformed value throws std::invalid_argument.
    static Color FromHex(std::string_view hex, float alpha = 1.0f);
    // One pixel of a Cairo ARGB32 surface (premultiplied); fully transparent reads as Transparent().
    static Color FromPremultipliedArgb(std::uint32_t argb);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color MultipliedAlpha(float factor) const { return {r, g, b, a * factor}; }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Transparent() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    bool operator==(const Color&) const = default;
};

} // namespace platform::render

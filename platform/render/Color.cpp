/*
 * Converts hex text and premultiplied pixels into straight float colours; FromHex wraps
 * TryParseHex and turns its nullopt into an exception.
 */
#include "platform/render/Color.h"

#include <stdexcept>
#include <string>

namespace platform::render {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Color> Color::TryParseHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts opaque, so six digits leave it at 1.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = HexDigit(hex[i]);
        int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.502.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHex(std::string_view hex, float alpha) {
    std::optional<Color> color = TryParseHex(hex);
    if (!color) throw std::invalid_argument("not a colour: \"" + std::string(hex) + "\"");
    // Multiplies the parsed alpha, not replaces it: "#FFFFFF80" with 0.5 gives about 0.251.
    color->a *= alpha;
    return *color;
}

Color Color::FromPremultipliedArgb(std::uint32_t argb) {
    float a = static_cast<float>((argb >> 24) & 0xff) / 255.0f;
    // Also avoids dividing by zero below.
    if (a <= 0.0f) return Transparent();
    // Undoes the premultiplication: 0x80400000 has red 64 and alpha 128, so red becomes 0.5.
    auto channel = [a](std::uint32_t v) { return static_cast<float>(v & 0xff) / 255.0f / a; };
    return {channel(argb >> 16), channel(argb >> 8), channel(argb), a};
}

} // namespace platform::render

#pragma once

#include <string>

namespace platform::render {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
enum class TextEllipsize { None, Start, Middle, End };

// Everything that shapes a text block. Colour is not part of it: it is given when drawing, so
// one layout serves every colour and fade.
struct TextStyle {
    std::string family = "Loma";
    float sizePx = 38.0f;          // logical px
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;              // at word boundaries (Thai words included), else at characters
    TextEllipsize ellipsize = TextEllipsize::None;
    float lineHeight = 1.4f;       // baseline distance as a multiple of the font size
    bool richText = false;         // <b>, <i>, <color=#RRGGBB[AA]>, <size=N>

    bool operator==(const TextStyle&) const = default;
};

} // namespace platform::render

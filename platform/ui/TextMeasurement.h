#pragma once

#include "platform/runtime/Vector2.h"

#include <string>

namespace platform::ui {

enum class TextAlignment { Left, Center, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

// What shapes a text, as a measurer needs it.
struct TextMeasureRequest {
    std::string text;       // UTF-8, markup included when richText
    std::string fontFamily;
    float fontSize = 38;
    bool bold = false;
    bool richText = false;
    bool wrap = true;
    float lineSpacing = 1.4f;
    float boxWidth = 0;     // <= 0: no width limit
    float boxHeight = 0;
    TextAlignment alignment = TextAlignment::Left;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Top;

    bool operator==(const TextMeasureRequest&) const = default;
};

// A "character" is a grapheme cluster of the shown text (markup removed): a Thai consonant with
// its vowel and tone marks is one. Per-character offsets and scales are indexed the same way.
struct TextMeasurement {
    int characterCount = 0;
    int lineCount = 0;
    // Index of the first and of the last character of the first line (both 0 for an empty text).
    int firstLineStart = 0;
    int firstLineEnd = 0;
    runtime::Vector2 preferredSize;
};

} // namespace platform::ui

#pragma once

#include "platform/ui/ITextMeasurer.h"

#include <string>
#include <string_view>

namespace platform::ui {

// Measuring without a shaper: rich-text tags removed, one character per code point that is not
// a combining mark (Thai vowel and tone marks join their consonant), one line, a width of
// 0.5 em per character and a height of one line.
class FallbackTextMeasurer : public ITextMeasurer {
public:
    TextMeasurement Measure(const TextMeasureRequest& request) const override;

    // The text without the known rich-text tags (<b>, </b>, <i>, </i>, <color=...>, </color>,
    // <size=...>, </size>); anything else stays literal.
    static std::string StripMarkup(std::string_view text);
    static int CountCharacters(std::string_view utf8);
};

} // namespace platform::ui

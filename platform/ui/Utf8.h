#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::ui {

// Code-point arithmetic on UTF-8 text. Invalid bytes count as one code point each, so no input
// makes an index run past the text.
class Utf8 {
public:
    static int CodePointCount(std::string_view text);
    // Byte offset of code point index (clamped to 0..count; count gives text.size()).
    static size_t ByteOffset(std::string_view text, int index);
    // Decodes the code point at byte offset at; sets length to its byte length (>= 1).
    static char32_t Decode(std::string_view text, size_t at, size_t& length);
    // The first count code points.
    static std::string Prefix(std::string_view text, int count);
    // Thai vowel and tone marks and the general combining marks: they join the character before.
    static bool IsCombiningMark(char32_t codePoint);
};

} // namespace platform::ui

/*
 * Changes the case of a text's first code point by decoding it, mapping it and joining it to the
 * untouched remaining bytes. Both public methods differ only in the flag they pass.
 */
#include "foundation/text/StringExtensions.h"

#include "foundation/errors/ArgumentException.h"
#include "foundation/errors/ArgumentNullException.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace foundation {

std::string StringExtensions::FirstCharToUpper(const std::optional<std::string>& input) {
    return MapFirstChar(input, true);
}

std::string StringExtensions::FirstCharToLower(const std::optional<std::string>& input) {
    return MapFirstChar(input, false);
}

std::string StringExtensions::MapFirstChar(const std::optional<std::string>& input, bool upper) {
    if (!input) {
        throw ArgumentNullException("input");
    }
    if (input->empty()) {
        throw ArgumentException("input cannot be empty", "input");
    }
    const std::string& text = *input;
    // A UTF-8 code point takes at most four bytes, so decoding needs no more of the text.
    int32_t length = static_cast<int32_t>(std::min<size_t>(text.size(), 4));
    int32_t end = 0;
    UChar32 first = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), end, length, first);
    if (first < 0) {
        return text; // not valid UTF-8 at the start: nothing to map
    }
    UChar32 mapped = upper ? u_toupper(first) : u_tolower(first);
    if (mapped == first) {
        return text;
    }
    uint8_t encoded[U8_MAX_LENGTH];
    int32_t size = 0;
    U8_APPEND_UNSAFE(encoded, size, mapped);
    // end is the old character's byte length and size the new one's; they can differ, as when the
    // two-byte dotless i becomes the one-byte I.
    return std::string(reinterpret_cast<const char*>(encoded), size_t(size)) + text.substr(size_t(end));
}

} // namespace foundation

/*
 * Counts code points by decoding each UTF-8 sequence in full, and gives nullopt for the whole text
 * if one is malformed; empty text counts as 0.
 */
#include "backend/auth/Utf8CodePoints.h"

namespace backend::auth {

namespace {

struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t smallest;   // below it the sequence is overlong
};

std::optional<Lead> ReadLead(unsigned char byte) {
    if (byte < 0x80) return Lead{1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return Lead{2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return Lead{3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return Lead{4, byte & 0x07u, 0x10000};
    return std::nullopt;   // a continuation byte or 0xF8..0xFF
}

} // namespace

std::optional<std::size_t> Utf8CodePoints::Count(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        auto lead = ReadLead(static_cast<unsigned char>(text[at]));
        // Checked before the continuation bytes are read, so a sequence cut off at the end cannot
        // index past the text.
        if (!lead || text.size() - at < lead->length) return std::nullopt;
        char32_t codePoint = lead->bits;
        for (std::size_t i = 1; i < lead->length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, one code point.
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        // Overlong forms such as C0 80, surrogates and values past Unicode's end are refused.
        if (codePoint < lead->smallest || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
            return std::nullopt;
        }
        at += lead->length;
    }
    return count;
}

} // namespace backend::auth

/*
 * Walks UTF-8 one code point at a time; counting, offsets and prefixes all rest on Decode. It
 * reports a length of at least 1, which is what keeps their loops moving.
 */
#include "platform/ui/Utf8.h"

namespace platform::ui {

// Needs at < text.size(). The lead byte tells how many bytes follow, each adding six bits: E2 82
// AC gives 0x20AC.
char32_t Utf8::Decode(std::string_view text, size_t at, size_t& length) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    size_t need = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        need = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        need = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        need = 3;
        value = lead & 0x07;
    } else {
        length = 1;
        return 0xFFFD;
    }
    // A cut-off sequence gives up one byte, so a lone E2 82 counts as two code points.
    if (at + need >= text.size()) {
        length = 1;
        return 0xFFFD;
    }
    for (size_t i = 1; i <= need; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    length = need + 1;
    return value;
}

int Utf8::CodePointCount(std::string_view text) {
    int count = 0;
    for (size_t at = 0, length = 0; at < text.size(); at += length) {
        Decode(text, at, length);
        ++count;
    }
    return count;
}

// A negative index gives 0. In "aéb" index 2 is byte 3, as é takes two bytes.
size_t Utf8::ByteOffset(std::string_view text, int index) {
    size_t at = 0;
    for (int i = 0; i < index && at < text.size(); ++i) {
        size_t length = 0;
        Decode(text, at, length);
        at += length;
    }
    return at;
}

std::string Utf8::Prefix(std::string_view text, int count) {
    return std::string(text.substr(0, ByteOffset(text, count)));
}

bool Utf8::IsCombiningMark(char32_t c) {
    // Also covers the zero-width joiner (200D) and the variation selectors (FE00 to FE0F).
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
           (c >= 0x0300 && c <= 0x036F) || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

} // namespace platform::ui

/*
 * Estimates text size from character counts alone, with no font data. Measure strips the known
 * tags when the request is rich text, counts the characters left, and derives a single line's
 * width and height from that count.
 */
#include "platform/ui/FallbackTextMeasurer.h"

#include "platform/ui/Utf8.h"

#include <array>
#include <cctype>

namespace platform::ui {

namespace {

// Length of a known tag starting at text[at] ('<'), or 0.
size_t KnownTagLength(std::string_view text, size_t at) {
    // The returned length includes both brackets: for "<b>" at 0, close is 2 and the result is 3.
    size_t close = text.find('>', at);
    if (close == std::string_view::npos) {
        return 0;
    }
    std::string_view tag = text.substr(at + 1, close - at - 1);
    static constexpr std::array<std::string_view, 7> plain{"b", "/b", "i", "/i", "/color", "/size", "/u"};
    for (std::string_view known : plain) {
        if (tag == known) {
            return close - at + 1;
        }
    }
    // The prefix is 7 characters, so these sizes mean exactly 6 or 8 hex digits.
    if (tag.starts_with("color=#") && (tag.size() == 13 || tag.size() == 15)) {
        for (char c : tag.substr(7)) {
            // The cast matters because a negative char passed to isxdigit is undefined behaviour.
            if (!std::isxdigit(static_cast<unsigned char>(c))) {
                return 0;
            }
        }
        return close - at + 1;
    }
    if (tag.starts_with("size=") && tag.size() > 5) {
        for (char c : tag.substr(5)) {
            if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') {
                return 0;
            }
        }
        return close - at + 1;
    }
    return 0;
}

} // namespace

std::string FallbackTextMeasurer::StripMarkup(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '<') {
            if (size_t length = KnownTagLength(text, at)) {
                at += length;
                continue;
            }
        }
        // A '<' that opens no known tag is copied like other text.
        plain += text[at++];
    }
    return plain;
}

int FallbackTextMeasurer::CountCharacters(std::string_view utf8) {
    int count = 0;
    for (size_t at = 0, length = 0; at < utf8.size(); at += length) {
        // Decode sets length, which moves the loop to the next code point.
        char32_t c = Utf8::Decode(utf8, at, length);
        // A mark at the very start has nothing to join, so it stands alone.
        if (!Utf8::IsCombiningMark(c) || count == 0) {
            ++count;
        }
    }
    return count;
}

TextMeasurement FallbackTextMeasurer::Measure(const TextMeasureRequest& request) const {
    std::string shown = request.richText ? StripMarkup(request.text) : request.text;
    TextMeasurement m;
    m.characterCount = CountCharacters(shown);
    m.lineCount = m.characterCount > 0 ? 1 : 0;
    m.firstLineStart = 0;
    // The end index is inclusive. Five characters at font size 40 and line spacing 1 give an end
    // of 4, a width of 100 and a height of 40. Empty text also gives 0, so lineCount tells it from
    // a single character.
    m.firstLineEnd = m.characterCount > 0 ? m.characterCount - 1 : 0;
    m.preferredSize = {0.5f * request.fontSize * static_cast<float>(m.characterCount),
                       m.lineCount > 0 ? request.fontSize * request.lineSpacing : 0.0f};
    return m;
}

} // namespace platform::ui

/*
 * Splits tagged source text into plain text and styled byte ranges over it. Parse scans once from
 * left to right: ParseTag judges each candidate between '<' and '>', an accepted tag opens or
 * closes a span, and everything else is copied as it stands. Spans still open at the end are then
 * closed, and empty ones dropped.
 */
#include "platform/render/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace platform::render {

namespace {

struct Tag {
    RichSpan::Kind kind = RichSpan::Kind::Bold;
    bool closing = false;
    Color color;
    float sizePx = 0.0f;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size check comes first because std::equal reads as many characters of b as a has. The
    // casts matter too: std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0.0f;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value has to be a number: "24" passes, "24px" does not.
    if (ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
    // Written as a negation so that NaN, which from_chars can parse, is refused as well.
    if (!(size > 0.0f) || size > RichText::MAX_SIZE_PX) return std::nullopt;
    return size;
}

// body is the text between '<' and '>'.
std::optional<Tag> ParseTag(std::string_view body) {
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body;
    std::string_view value;
    size_t equals = body.find('=');
    if (equals != std::string_view::npos) {
        name = body.substr(0, equals);
        value = body.substr(equals + 1);
    }
    bool hasValue = equals != std::string_view::npos;
    // A closing tag takes no value, so "</color=#fff>" stays literal text.
    if (tag.closing && hasValue) return std::nullopt;
    if (EqualsIgnoreCase(name, "b") && !hasValue) {
        tag.kind = RichSpan::Kind::Bold;
    } else if (EqualsIgnoreCase(name, "i") && !hasValue) {
        tag.kind = RichSpan::Kind::Italic;
    } else if (EqualsIgnoreCase(name, "color")) {
        tag.kind = RichSpan::Kind::Color;
        if (!tag.closing) {
            if (value.empty() || value.front() != '#') return std::nullopt;
            std::optional<Color> color = Color::TryParseHex(value);
            if (!color) return std::nullopt;
            tag.color = *color;
        }
    } else if (EqualsIgnoreCase(name, "size")) {
        tag.kind = RichSpan::Kind::Size;
        if (!tag.closing) {
            std::optional<float> size = ParseSize(value);
            if (!size) return std::nullopt;
            tag.sizePx = *size;
        }
    } else {
        return std::nullopt;
    }
    return tag;
}

} // namespace

RichText RichText::Parse(std::string_view source) {
    RichText result;
    result.plain.reserve(source.size());
    // Spans are stored in opening order, so an inner tag comes after the one around it and wins.
    constexpr size_t OPEN = static_cast<size_t>(-1);
    std::vector<size_t> open; // indices into result.spans
    size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '<') {
            size_t close = source.find('>', i + 1);
            size_t nextOpen = source.find('<', i + 1);
            // A '<' that meets another '<' before any '>' cannot begin a tag. In "a < b <b>x</b>"
            // the first one is copied as text and the scan still finds the <b> after it.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
                if (std::optional<Tag> tag = ParseTag(source.substr(i + 1, close - i - 1))) {
                    if (!tag->closing) {
                        open.push_back(result.spans.size());
                        // Positions count bytes of the plain text, not of the source: "Hi
                        // <b>you</b>" gives "Hi you" with a bold span from 3 to 6.
                        result.spans.push_back({tag->kind, result.plain.size(), OPEN, tag->color, tag->sizePx});
                    } else {
                        // Close the innermost open tag of this kind; a stray closing tag is dropped.
                        auto match = std::find_if(open.rbegin(), open.rend(),
                                                  [&](size_t s) { return result.spans[s].kind == tag->kind; });
                        if (match != open.rend()) {
                            result.spans[*match].end = result.plain.size();
                            // The base of a reverse iterator lies one element further on, so
                            // stepping once first makes it name the matched entry. Erasing from
                            // the middle lets tags overlap: "<b><i>x</b>y</i>" is bold over 0 to 1
                            // and italic over 0 to 2.
                            open.erase(std::next(match).base());
                        }
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // A refused tag ends up here too: only its '<' is copied, and the rest follows as ordinary
        // characters.
        result.plain.push_back(source[i]);
        ++i;
    }
    // Unclosed tags run to the end of the text.
    for (RichSpan& span : result.spans)
        if (span.end == OPEN) span.end = result.plain.size();
    // Drops spans that cover nothing, such as "<b></b>". This has to wait until the scan is over,
    // because open holds indices into spans, and until unclosed spans have their real end. The
    // order of the remaining spans is kept.
    std::erase_if(result.spans, [](const RichSpan& s) { return s.end <= s.start; });
    return result;
}

} // namespace platform::render

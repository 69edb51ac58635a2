#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::web {

// A small, safe subset of HTML turned into blocks of the UI's rich text. Understood: h1-h3, p,
// ul/ol with li, b/strong, i/em, br, entities and comments; the document frame (doctype, html,
// head with all it holds, body) is dropped. Any other markup, <script> included, is shown as
// literal text and never run. Attributes are dropped. Text never turns into a rich-text tag.
class HtmlRichText {
public:
    struct Block {
        enum class Kind { Heading1, Heading2, Heading3, Paragraph, ListItem };
        Kind kind = Kind::Paragraph;
        // Rich text for platform::ui::Text: only <b> and <i> tags; literal '<' is made inert.
        std::string richText;

        bool operator==(const Block&) const = default;
    };

    // Makes a literal '<' unreadable as a tag by the UI's rich text (a word joiner follows it).
    static constexpr const char* INERT_LESS_THAN = "<\u2060";

    static std::vector<Block> Convert(std::string_view html);
    // Decodes the named entities amp, lt, gt, quot, apos, nbsp and numeric ones; anything else
    // stays as written. Code points that are not characters become U+FFFD.
    static std::string DecodeEntities(std::string_view text);
};

} // namespace platform::web

/*
 * Turns HTML into a flat list of rich-text blocks in a single forward scan. Converter::Run splits
 * the input into text, comments, declarations and tags; Handle maps known tags to blocks or inline
 * styles and passes unknown ones to Text as written. Text collapses white space and makes each '<'
 * inert, so the tags in the output are those Inline and EndBlock write. One block is open at a
 * time, held in current until EndBlock stores it.
 */
#include "platform/web/HtmlRichText.h"

#include <cctype>
#include <cstdint>
#include <optional>

namespace platform::web {

namespace {

using Kind = HtmlRichText::Block::Kind;

// Limits how far apart '&' and ';' may be, so a stray '&' does not pair with a distant semicolon.
constexpr size_t MAX_ENTITY_LENGTH = 32;
constexpr char32_t REPLACEMENT = 0xFFFD;

// Expects at most 0x10FFFF, which both entity readers keep to. 0xA0 becomes C2 A0.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Takes what stands between "&#" and ';': "65" and "x41" both give 'A'. No digits, or a wrong one,
// gives nullopt and the entity stays as written.
std::optional<char32_t> NumericEntity(std::string_view body) {
    int base = 10;
    if (!body.empty() && (body.front() == 'x' || body.front() == 'X')) {
        base = 16;
        body.remove_prefix(1);
    }
    if (body.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : body) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * base + digit;
        // Once past the limit the value returns to 0x110000 on each further digit, so it cannot
        // overflow, while the remaining characters are still checked.
        if (value > 0x10FFFF) value = 0x110000; // keeps growing numbers bounded
    }
    // Zero, surrogates and values beyond Unicode are well-formed numbers without a character, so
    // they are replaced, not left as text.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return REPLACEMENT;
    return static_cast<char32_t>(value);
}

std::optional<char32_t> NamedEntity(std::string_view name) {
    struct Named {
        std::string_view name;
        char32_t value;
    };
    // Matched case-sensitively: "&AMP;" stays as written.
    static constexpr Named NAMES[] = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                      {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    for (const Named& named : NAMES)
        if (named.name == name) return named.value;
    return std::nullopt;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Does not match the no-break space, whose UTF-8 bytes are C2 A0, so Text keeps it instead of
// collapsing it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

struct Tag {
    std::string name; // lower case
    bool closing = false;
    size_t end = 0;   // index just after '>'
};

// A tag starts "<name" or "</name" and ends at the first '>' outside quotes.
std::optional<Tag> ReadTag(std::string_view html, size_t at) {
    // Expects '<' at the given index. nullopt means the '<' is plain text, as in "a < b", where no
    // letter follows it.
    Tag tag;
    size_t i = at + 1;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    size_t nameStart = i;
    if (i >= html.size() || !std::isalpha(static_cast<unsigned char>(html[i]))) return std::nullopt;
    while (i < html.size() && std::isalnum(static_cast<unsigned char>(html[i]))) ++i;
    tag.name = Lower(html.substr(nameStart, i - nameStart));
    // The name must end cleanly: "b-x" in angle brackets is not read as a b tag.
    if (i < html.size() && !IsSpace(html[i]) && html[i] != '>' && html[i] != '/') return std::nullopt;
    char quote = 0;
    for (; i < html.size(); ++i) {
        char c = html[i];
        // A '>' inside a quoted attribute value does not end the tag.
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            tag.end = i + 1;
            return tag;
        } else if (c == '<') {
            return std::nullopt; // an unclosed tag: what follows is read on its own
        }
    }
    return std::nullopt;
}

std::optional<Kind> BlockKind(const std::string& name) {
    if (name == "h1") return Kind::Heading1;
    if (name == "h2") return Kind::Heading2;
    if (name == "h3") return Kind::Heading3;
    if (name == "p") return Kind::Paragraph;
    if (name == "li") return Kind::ListItem;
    return std::nullopt;
}

// Serves one Run: the blocks are moved out at the end and inHead is not reset.
class Converter {
public:
    std::vector<HtmlRichText::Block> Run(std::string_view html) {
        size_t i = 0;
        while (i < html.size()) {
            if (html[i] != '<') {
                size_t next = html.find('<', i);
                if (next == std::string_view::npos) next = html.size();
                // Entities are decoded after the text was cut at '<', so "&lt;b&gt;" reaches Text
                // as characters and cannot become a tag.
                Text(HtmlRichText::DecodeEntities(html.substr(i, next - i)));
                i = next;
                continue;
            }
            // Tested before the general "<!" case, because a comment may contain '>' itself. An
            // unclosed comment swallows the rest of the input.
            if (html.substr(i, 4) == "<!--") {
                size_t close = html.find("-->", i + 4);
                i = close == std::string_view::npos ? html.size() : close + 3;
                continue;
            }
            if (html.substr(i, 2) == "<!" || html.substr(i, 2) == "<?") {
                size_t close = html.find('>', i);
                i = close == std::string_view::npos ? html.size() : close + 1;
                continue;
            }
            std::optional<Tag> tag = ReadTag(html, i);
            if (!tag) {
                // Just the '<' is consumed; what follows is scanned again and may hold a real tag.
                Text("<");
                ++i;
                continue;
            }
            // The tag's exact source, with its entities undecoded, for Handle to show when the
            // name is unknown.
            std::string_view raw = html.substr(i, tag->end - i);
            i = tag->end;
            Handle(*tag, raw);
        }
        EndBlock();
        return std::move(blocks);
    }

private:
    void Handle(const Tag& tag, std::string_view raw) {
        // Comes before the inHead test, or the closing tag would be skipped and the rest of the
        // page hidden.
        if (tag.name == "head") {
            EndBlock();
            inHead = !tag.closing;
            return;
        }
        // Whatever the head holds (title, scripts, styles) is never shown nor run.
        if (inHead) return;
        if (tag.name == "html" || tag.name == "body" || tag.name == "meta") return;
        if (std::optional<Kind> kind = BlockKind(tag.name)) {
            // Blocks do not nest: a p inside an li ends the item and begins a paragraph. A closing
            // tag ends whichever block is open, even one of another kind.
            EndBlock();
            if (!tag.closing) StartBlock(*kind);
            return;
        }
        // A list makes no block of its own; its items do. Ordered and unordered lists therefore
        // come out alike.
        if (tag.name == "ul" || tag.name == "ol") {
            EndBlock();
            return;
        }
        if (tag.name == "b" || tag.name == "strong") {
            Inline(bold, "b", tag.closing);
            return;
        }
        if (tag.name == "i" || tag.name == "em") {
            Inline(italic, "i", tag.closing);
            return;
        }
        if (tag.name == "br") {
            EnsureBlock();
            // Spaces around a break vanish: "a", br, "b" with spaces between them gives "a\nb".
            current.richText += "\n";
            pendingSpace = false;
            atLineStart = true;
            return;
        }
        // Anything else is shown as it was written.
        Text(std::string(raw));
    }

    // Counts nesting so that strong inside b writes a single pair of tags. A closing tag without
    // an opening one is ignored, also when its block has already ended.
    void Inline(int& depth, const char* name, bool closing) {
        if (closing) {
            if (depth == 0) return;
            if (--depth == 0) current.richText += std::string("</") + name + ">";
            return;
        }
        EnsureBlock();
        if (depth++ == 0) {
            // Puts the waiting space before the opening tag. A space before a closing tag is
            // written after it, with the next visible character.
            FlushSpace();
            current.richText += std::string("<") + name + ">";
        }
    }

    // Works byte by byte; the bytes of multi-byte characters pass through unchanged.
    void Text(const std::string& text) {
        if (inHead) return;
        for (char c : text) {
            if (IsSpace(c)) {
                // A run of white space is remembered as one space and written when a visible
                // character or an opening inline tag follows, so "  a \n b " gives "a b". Between
                // blocks it is dropped and opens no paragraph.
                if (open && !atLineStart) pendingSpace = true;
                continue;
            }
            EnsureBlock();
            FlushSpace();
            if (c == '<') current.richText += HtmlRichText::INERT_LESS_THAN;
            else current.richText.push_back(c);
            visible = true;
            atLineStart = false;
        }
    }

    void FlushSpace() {
        if (pendingSpace && visible && !atLineStart) current.richText.push_back(' ');
        pendingSpace = false;
    }

    void EnsureBlock() {
        if (!open) StartBlock(Kind::Paragraph);
    }

    // Overwrites current, so an open block must go through EndBlock first.
    void StartBlock(Kind kind) {
        current = {kind, {}};
        open = true;
        visible = false;
        pendingSpace = false;
        atLineStart = true;
        bold = 0;
        italic = 0;
    }

    void EndBlock() {
        if (!open) return;
        // Unclosed inline tags end with their block.
        if (bold > 0) current.richText += "</b>";
        if (italic > 0) current.richText += "</i>";
        while (!current.richText.empty() && current.richText.back() == '\n') current.richText.pop_back();
        // A block with nothing but spaces, breaks or empty inline tags is dropped.
        if (visible) blocks.push_back(std::move(current));
        current = {};
        open = false;
        bold = 0;
        italic = 0;
    }

    std::vector<HtmlRichText::Block> blocks;
    HtmlRichText::Block current;
    bool open = false;
    // Set by the first non-space character of the block.
    bool visible = false;
    bool pendingSpace = false;
    // True at the start of a block and after a br, where spaces are not kept.
    bool atLineStart = true;
    bool inHead = false;
    int bold = 0;
    int italic = 0;
};

} // namespace

std::vector<HtmlRichText::Block> HtmlRichText::Convert(std::string_view html) { return Converter().Run(html); }

// One pass whose output is not read again: "&amp;lt;" becomes "&lt;", not '<'.
std::string HtmlRichText::DecodeEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '&') {
            size_t semicolon = text.find(';', i + 1);
            if (semicolon != std::string_view::npos && semicolon - i - 1 <= MAX_ENTITY_LENGTH) {
                std::string_view body = text.substr(i + 1, semicolon - i - 1);
                std::optional<char32_t> decoded =
                    !body.empty() && body.front() == '#' ? NumericEntity(body.substr(1)) : NamedEntity(body);
                if (decoded) {
                    AppendUtf8(out, *decoded);
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        // Reached for ordinary bytes and for a '&' that starts no known entity; the text after
        // that '&' is then copied as usual.
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

} // namespace platform::web

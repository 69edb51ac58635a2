// The page converter: the safe subset becomes rich text, everything else stays inert text.

#include "platform/render/RichText.h"
#include "platform/web/HtmlRichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::web {
namespace {

using Block = HtmlRichText::Block;
using Kind = HtmlRichText::Block::Kind;

// Stands for a less-than sign that must stay text. Holding it as a std::string lets the table
// below join it to literals with +.
const std::string LT = HtmlRichText::INERT_LESS_THAN;

// Each case gives a piece of HTML and the exact blocks it must become. Markup outside the subset
// is either shown as text or dropped, depending on where it stands: a script in the body is shown,
// one in the head is gone.
TEST(HtmlRichTextTest, ConvertsTheSubsetAndLeavesEverythingElseAsInertText) {
    struct Case {
        const char* name;
        std::string html;
        std::vector<Block> blocks;
    };
    // In the entity case the decimal 3585 and the hex 0E01 are the same Thai letter, an unknown
    // name is left as typed, and zero or a lone surrogate becomes U+FFFD. A decoded less-than gets
    // the inert form, so it cannot open a tag. White space runs shrink to one space and vanish at
    // the ends of a line, while br gives a newline.
    const Case cases[] = {
        {"headings and paragraphs", "<h1>ข้อตกลง</h1><h2>ข้อมูล</h2><h3>ย่อย</h3><p>เรา <b>ดูแล</b> <i>ข้อมูล</i></p>",
         {{Kind::Heading1, "ข้อตกลง"}, {Kind::Heading2, "ข้อมูล"}, {Kind::Heading3, "ย่อย"},
          {Kind::Paragraph, "เรา <b>ดูแล</b> <i>ข้อมูล</i>"}}},
        {"strong and em", "<p><strong>a</strong><em>b</em></p>", {{Kind::Paragraph, "<b>a</b><i>b</i>"}}},
        {"a script is shown, never run", "<p>a<script>alert('x')</script>b</p>",
         {{Kind::Paragraph, "a" + LT + "script>alert('x')" + LT + "/script>b"}}},
        {"a script in the body outside a block", "<body><script src=\"x.js\"></script></body>",
         {{Kind::Paragraph, LT + "script src=\"x.js\">" + LT + "/script>"}}},
        {"attributes are dropped", "<p class=\"x\" onclick=\"steal()\"><b style='a>b'>B</b></p>",
         {{Kind::Paragraph, "<b>B</b>"}}},
        {"entities decode but never become tags",
         "<p>&lt;b&gt;x&lt;/b&gt; &amp; &quot;&apos; &#3585;&#x0E01; &bogus; &#0; &#xD800;</p>",
         {{Kind::Paragraph, LT + "b>x" + LT + "/b> & \"' กก &bogus; \uFFFD \uFFFD"}}},
        {"rich-text tags typed as text stay text", "<p><color=#FF0000>red</color> <size=400>big</size></p>",
         {{Kind::Paragraph, LT + "color=#FF0000>red" + LT + "/color> " + LT + "size=400>big" + LT + "/size>"}}},
        {"unclosed inline and block tags end with their block", "<p><b>bold<p>next <i>tilt",
         {{Kind::Paragraph, "<b>bold</b>"}, {Kind::Paragraph, "next <i>tilt</i>"}}},
        {"stray closing tags are dropped", "<p>a</b></i>b</p>", {{Kind::Paragraph, "ab"}}},
        {"lists, with or without closing li", "<ul><li>หนึ่ง<li>สอง</li></ul><ol><li>สาม</ol>",
         {{Kind::ListItem, "หนึ่ง"}, {Kind::ListItem, "สอง"}, {Kind::ListItem, "สาม"}}},
        {"line breaks and white space", "<p>  a \n\t b<br>c<br/>  d  </p>", {{Kind::Paragraph, "a b\nc\nd"}}},
        {"a lone less-than and an unterminated tag", "<p>1 < 2 <b class=\"x</p>",
         {{Kind::Paragraph, "1 " + LT + " 2 " + LT + "b class=\"x"}}},
        {"head, comments and doctype are dropped",
         "<!DOCTYPE html><html><head><title>T</title><script>run()</script></head>"
         "<body><!-- note --><p>สวัสดี</p></body></html>",
         {{Kind::Paragraph, "สวัสดี"}}},
        {"loose text becomes a paragraph", "hello <b>you</b>", {{Kind::Paragraph, "hello <b>you</b>"}}},
        {"an empty block is skipped", "<p>  </p><h1></h1>", {}},
        {"an unclosed comment hides the rest", "<p>a</p><!-- <p>b</p>", {{Kind::Paragraph, "a"}}},
    };
    for (const Case& c : cases) {
        // Compares whole lists, so a missing, extra or reordered block fails as well as a wrong
        // kind or text.
        EXPECT_EQ(HtmlRichText::Convert(c.html), c.blocks) << c.name;
    }
}

// Runs the converter's output through the rich-text parser that draws it, because text is inert
// only if that parser agrees.
TEST(HtmlRichTextTest, TheUiRichTextSeesOnlyBoldAndItalicAndShowsTheRestLiterally) {
    // The less-than signs come in two ways, as an entity and as a real tag outside the subset,
    // next to one bold tag that must survive.
    const std::string html = "<p>&lt;color=#FF0000&gt;x <script>y</script> <b>z</b></p>";
    std::vector<Block> blocks = HtmlRichText::Convert(html);
    ASSERT_EQ(blocks.size(), 1u);
    platform::render::RichText parsed = platform::render::RichText::Parse(blocks[0].richText);
    std::string shown = parsed.Plain();
    // Removes the invisible U+2060 characters so the text can be compared as a reader sees it.
    // Each is three bytes in UTF-8, hence the 3.
    for (size_t at; (at = shown.find("\u2060")) != std::string::npos;) shown.erase(at, 3);
    EXPECT_EQ(shown, "<color=#FF0000>x <script>y</script> z");
    // One span in all: the bold on "z". A second one would mean that the colour text had been
    // taken as markup.
    ASSERT_EQ(parsed.Spans().size(), 1u);
    EXPECT_EQ(parsed.Spans()[0].kind, platform::render::RichSpan::Kind::Bold);
}

} // namespace
} // namespace platform::web

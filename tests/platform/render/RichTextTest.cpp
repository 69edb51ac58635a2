/*
 * Parses small tagged strings with RichText::Parse and checks the plain text and the spans that
 * come out. The first test only counts spans over many inputs, mostly malformed ones. The other
 * two check the byte ranges, values and order of spans for nested, unclosed and crossing tags.
 */
#include <gtest/gtest.h>

#include "platform/render/RichText.h"

using namespace platform::render;

TEST(RichTextTest, KnownTagsBecomeSpansEverythingElseStaysLiteral) {
    struct Case {
        const char* source;
        const char* plain;
        size_t spanCount;
    };
    // A refused opening tag stays in the plain text, while a known closing tag with nothing to
    // close is removed. A pair around no text, as in "<b></b>empty", gives no span, but an
    // unclosed tag with text after it does.
    const Case cases[] = {
        {"plain", "plain", 0},
        {"<b>bold</b> and <i>it</i>", "bold and it", 2},
        {"<color=#F0506E>red</color>", "red", 1},
        {"<size=60>big</size>", "big", 1},
        {"<B>upper</B>", "upper", 1},
        // Pango markup typed by a user is text, never markup.
        {"<span size='99999'>x</span>", "<span size='99999'>x</span>", 0},
        {"<span foreground=\"red\">&amp;</span>", "<span foreground=\"red\">&amp;</span>", 0},
        {"<u>under</u>", "<u>under</u>", 0},
        {"<color=red>x</color>", "<color=red>x", 0},      // bad value: the open tag is text, the close is dropped
        {"<size=99999>x", "<size=99999>x", 0},           // absurd size is refused
        {"<size=-3>x", "<size=-3>x", 0},
        {"<b=1>x", "<b=1>x", 0},
        {"a < b > c", "a < b > c", 0},
        {"1 <2 <b>x</b>", "1 <2 x", 1},
        {"</b>stray", "stray", 0},
        {"<b>unclosed", "unclosed", 1},
        {"<b></b>empty", "empty", 0},
        {"<", "<", 0},
        {"<b", "<b", 0},
    };
    for (const Case& c : cases) {
        RichText rich = RichText::Parse(c.source);
        EXPECT_EQ(rich.Plain(), c.plain) << c.source;
        EXPECT_EQ(rich.Spans().size(), c.spanCount) << c.source;
    }
}

TEST(RichTextTest, SpansCoverTheirBytesAndNestInOpeningOrder) {
    // Offsets count bytes of the plain text, not characters. The Thai word has 6 code points of 3
    // bytes each, 18 bytes, so the inner span is 2 to 20, the outer 1 to 21, and the unclosed size
    // runs from 21 to the end at 22.
    RichText rich = RichText::Parse("a<color=#112233>b<color=#445566AA>สวัสดี</color>c</color><size=50>d");
    EXPECT_EQ(rich.Plain(), "abสวัสดีcd");
    ASSERT_EQ(rich.Spans().size(), 3u);
    const RichSpan& outer = rich.Spans()[0];
    const RichSpan& inner = rich.Spans()[1];
    const RichSpan& size = rich.Spans()[2];
    EXPECT_EQ(outer.kind, RichSpan::Kind::Color);
    EXPECT_EQ(outer.start, 1u);
    EXPECT_EQ(outer.end, rich.Plain().size() - 1);
    EXPECT_EQ(inner.start, 2u);
    EXPECT_EQ(inner.end, 2u + std::string("สวัสดี").size());
    EXPECT_FLOAT_EQ(inner.color.a, 0xAA / 255.0f);
    EXPECT_EQ(size.kind, RichSpan::Kind::Size);
    EXPECT_FLOAT_EQ(size.sizePx, 50.0f);
    EXPECT_EQ(size.end, rich.Plain().size());
}

TEST(RichTextTest, MisnestedCloseEndsTheMatchingTag) {
    // The closing b ends the bold span although the italic one was opened later and is still open.
    // The spans therefore overlap without nesting: bold covers bytes 0 to 2 and italic 1 to 3.
    RichText rich = RichText::Parse("<b>x<i>y</b>z</i>");
    EXPECT_EQ(rich.Plain(), "xyz");
    ASSERT_EQ(rich.Spans().size(), 2u);
    EXPECT_EQ(rich.Spans()[0].kind, RichSpan::Kind::Bold);
    EXPECT_EQ(rich.Spans()[0].end, 2u);
    EXPECT_EQ(rich.Spans()[1].kind, RichSpan::Kind::Italic);
    EXPECT_EQ(rich.Spans()[1].start, 1u);
    EXPECT_EQ(rich.Spans()[1].end, 3u);
}

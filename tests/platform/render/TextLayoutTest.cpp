/*
 * Lays out mostly Thai text with TextLayout and checks what a caller relies on: where characters
 * and lines begin, the size and place of the block, cut-off text, rich text and repair of bad
 * UTF-8. Positions are counted in grapheme clusters, and CharacterByteOffset turns such an index
 * into a byte position in Text(). A box size of 0 leaves that direction unlimited. The last two
 * tests cover TextLayoutCache, which returns the same layout for the same text, style and box, and
 * drops older ones to keep to a byte budget.
 */
#include <gtest/gtest.h>

#include <glib.h>

#include <set>
#include <string>

#include "platform/render/TextLayout.h"
#include "platform/render/TextLayoutCache.h"

using namespace platform::render;

namespace {

TextStyle Body(float size = 38.0f) {
    TextStyle style;
    style.family = "Loma";
    style.sizePx = size;
    return style;
}

// Reads only the first code point of the cluster. That is enough to see a bad split, because a
// cluster cut in the wrong place would begin with a combining mark.
gunichar CharAt(const TextLayout& layout, int character) {
    return g_utf8_get_char(layout.Text().c_str() + layout.CharacterByteOffset(character));
}

} // namespace

TEST(TextLayoutTest, CountsGraphemeClustersNotBytesOrCodePoints) {
    struct Case {
        const char* text;
        int characters;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"สวัสดีครับ น้องๆ", 12},  // ส วั ส ดี ค รั บ ␠ น้ อ ง ๆ
        {"ที่นี่ กี่ปี ผู้ใหญ่", 10},  // ที่ นี่ ␠ กี่ ปี ␠ ผู้ ใ ห ญ่
        {"น้ำ", 1},                // sara am stays with its consonant and tone mark
        {"ก\r\nข", 3},
    };
    for (const Case& c : cases) {
        TextLayout layout(c.text, Body(), 0, 0);
        EXPECT_EQ(layout.CharacterCount(), c.characters) << c.text;
        // The count itself is a valid index and gives the end of the text, so a caller can take
        // the byte range of the last character without a special case. For "" both are 0.
        EXPECT_EQ(layout.CharacterByteOffset(layout.CharacterCount()), std::string(c.text).size());
        for (int i = 0; i < layout.CharacterCount(); ++i)
            EXPECT_FALSE(g_unichar_ismark(CharAt(layout, i))) << c.text << " character " << i << " starts with a mark";
    }
}

// The expected starts are byte offsets gathered while the text is joined, so the check does not
// depend on how wide the font draws each word.
TEST(TextLayoutTest, ThaiWrapsAtWordBoundaries) {
    // ฉัน|รัก|เมือง|ไทย|มาก|ที่|สุด: a line may start only where a word does.
    const std::string words[] = {"ฉัน", "รัก", "เมือง", "ไทย", "มาก", "ที่สุด", "ที่", "สุด"};
    std::string text;
    std::set<size_t> wordStarts;
    float widest = 0.0f;
    for (int i = 0; i < 6; ++i) {
        wordStarts.insert(text.size());
        // The last entry may also be split after its first syllable group, so that inner offset is
        // allowed as a line start too.
        if (i == 5) wordStarts.insert(text.size() + std::string("ที่").size());
        text += words[i];
        widest = std::max(widest, TextLayout(words[i], Body(), 0, 0).Bounds().width);
    }
    // The box is 1.2 times the widest word. Each word therefore fits on a line by itself and
    // nothing forces a break inside one, while the whole sentence is too wide for a single line.
    TextLayout layout(text, Body(), widest * 1.2f, 0);
    ASSERT_GT(layout.LineCount(), 1);
    EXPECT_LE(layout.Bounds().width, widest * 1.2f + 0.5f);
    EXPECT_EQ(layout.LineStarts().front(), 0);
    for (int start : layout.LineStarts())
        EXPECT_TRUE(wordStarts.count(layout.CharacterByteOffset(start))) << "line starts inside a word at " << start;
}

// At 30 px with a 38 px font, whole words no longer fit, so the layout has to break inside them.
// The unit that must survive is the cluster: a line may not begin with a vowel or tone mark torn
// from its consonant.
TEST(TextLayoutTest, NarrowBoxBreaksBetweenClustersNeverInsideOne) {
    TextLayout layout("ผู้ใหญ่ที่นี่กี่ปีน้ำ", Body(), 30.0f, 0);
    ASSERT_GT(layout.LineCount(), 3);
    for (int i = 0; i < layout.LineCount(); ++i) {
        int start = layout.LineStarts()[static_cast<size_t>(i)];
        EXPECT_FALSE(g_unichar_ismark(CharAt(layout, start))) << "line " << i;
        if (i > 0) {
            // Strictly rising starts mean that each line takes at least one character, even when
            // the box is too narrow.
            EXPECT_GT(start, layout.LineStarts()[static_cast<size_t>(i - 1)]);
        }
    }
}

TEST(TextLayoutTest, AlignsTheBlockInItsBox) {
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        bool wrap;
        // The share of the free space that lies before the block: 0 puts it at the near edge, 0.5
        // in the middle, 1 at the far edge. A block 200 wide in the box of 1000 would start at 400
        // when centred and at 800 when aligned right.
        float xFactor, yFactor;
    };
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, false, 0.0f, 0.0f},
        {TextAlign::Center, TextVerticalAlign::Middle, false, 0.5f, 0.5f},
        {TextAlign::Right, TextVerticalAlign::Bottom, false, 1.0f, 1.0f},
        {TextAlign::Center, TextVerticalAlign::Middle, true, 0.5f, 0.5f},
        {TextAlign::Right, TextVerticalAlign::Top, true, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        TextStyle style = Body();
        style.align = c.align;
        style.verticalAlign = c.vertical;
        style.wrap = c.wrap;
        TextLayout layout("สวัสดี", style, 1000, 400);
        Rect b = layout.Bounds();
        EXPECT_NEAR(b.x, (1000 - b.width) * c.xFactor, 1.0) << static_cast<int>(c.align) << " wrap " << c.wrap;
        EXPECT_NEAR(b.y, (400 - b.height) * c.yFactor, 1.0) << static_cast<int>(c.vertical);
    }
}

TEST(TextLayoutTest, LineHeightIsAMultipleOfTheFontSize) {
    TextLayout one("ที่นี่", Body(40), 0, 0);
    TextLayout three("ที่นี่\nกี่ปี\nผู้ใหญ่", Body(40), 0, 0);
    EXPECT_EQ(three.LineCount(), 3);
    // A line is 1.4 times the font size: 1.4 * 40 = 56, and three lines make 168. Marks stacked
    // above and below the consonants must not make a line taller.
    EXPECT_NEAR(one.Bounds().height, 56.0f, 1.0f);
    EXPECT_NEAR(three.Bounds().height, 3 * 56.0f, 1.5f);
}

TEST(TextLayoutTest, EllipsizesToTheBoxWidth) {
    TextStyle style = Body();
    style.wrap = false;
    style.ellipsize = TextEllipsize::End;
    TextLayout layout("สวัสดีครับ น้องๆ ที่นี่ กี่ปี ผู้ใหญ่ สวัสดีครับ น้องๆ", style, 300, 0);
    EXPECT_TRUE(layout.IsEllipsized());
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_LE(layout.Bounds().width, 300.5f);

    // With wrapping on, the height decides where the text is cut. Two lines need 2 * 53.2 = 106.4
    // and the box has 107.4, so a third line does not fit and the second one ends in the ellipsis.
    style.wrap = true;
    TextLayout twoLines("สวัสดีครับ น้องๆ ที่นี่ กี่ปี ผู้ใหญ่ สวัสดีครับ น้องๆ ที่นี่ กี่ปี ผู้ใหญ่", style, 300,
                        2 * 1.4f * 38 + 1);
    EXPECT_TRUE(twoLines.IsEllipsized());
    EXPECT_EQ(twoLines.LineCount(), 2);
}

TEST(TextLayoutTest, RichTextIsStyledAndInjectedMarkupStaysText) {
    TextStyle style = Body();
    style.richText = true;
    // Only the layout's own tags are markup. A Pango tag typed into the text has to show up as
    // plain characters, and the unchanged height of 53.2 proves that its size was not applied.
    TextLayout injected("<span size='99999'>ใหญ่</span>", style, 0, 0);
    EXPECT_EQ(injected.Text(), "<span size='99999'>ใหญ่</span>");
    EXPECT_NEAR(injected.Bounds().height, 1.4f * 38, 1.0f);

    TextLayout big("a<size=76>b</size>", style, 0, 0);
    EXPECT_EQ(big.Text(), "ab");
    EXPECT_NEAR(big.Bounds().height, 1.4f * 76, 1.0f);  // the big run sets its line's height
}

TEST(TextLayoutTest, CharacterBoundsFollowTheLines) {
    TextLayout layout("สวัสดีครับ\nที่นี่", Body(), 0, 0);
    const std::vector<Rect>& boxes = layout.CharacterBounds();
    ASSERT_EQ(static_cast<int>(boxes.size()), layout.CharacterCount());
    ASSERT_EQ(layout.LineCount(), 2);
    // The first line has 7 characters and the break is number 7, so the second line starts at 8.
    // The loop compares neighbours 1 to 6 and 9, skips 7, and at 8 expects a step down.
    int secondLine = layout.LineStarts()[1];
    for (int i = 1; i < layout.CharacterCount(); ++i) {
        const Rect& a = boxes[static_cast<size_t>(i - 1)];
        const Rect& b = boxes[static_cast<size_t>(i)];
        if (i == secondLine) {
            EXPECT_GT(b.y, a.y);
        } else if (i < secondLine - 1 || i > secondLine) {  // the line break itself has no glyph
            EXPECT_NEAR(b.x, a.Right(), 0.01f) << i;
            EXPECT_GT(b.width, 0.0f) << i;
        }
    }
}

TEST(TextLayoutTest, InvalidUtf8IsReplacedNotRejected) {
    TextLayout layout(std::string("\xff\xfe") + "ก", Body(), 0, 0);
    EXPECT_TRUE(g_utf8_validate(layout.Text().c_str(), -1, nullptr));
    // Neither 0xff nor 0xfe can occur in UTF-8. The lower bound accepts one replacement character
    // for both bytes as well as one for each.
    EXPECT_GE(layout.CharacterCount(), 2);
}

TEST(TextLayoutCacheTest, ReusesLayoutsAndEvictsTheLeastRecentlyUsed) {
    // Room for two one-letter layouts, so the third distinct one below pushes out the one used
    // longest ago.
    TextLayoutCache cache(2 * TextLayout("a", Body(), 100, 0).MemoryBytes());
    auto a = cache.Get("a", Body(), 100, 0);
    EXPECT_EQ(cache.Get("a", Body(), 100, 0), a);
    EXPECT_NE(cache.Get("a", Body(), 200, 0), a);  // another box is another layout
    TextStyle bold = Body();
    bold.bold = true;
    cache.Get("a", bold, 100, 0);
    EXPECT_EQ(cache.Size(), 2u);
    // Comparing pointers is meaningful here because the test still holds the first layout: its
    // memory cannot be reused for the new one.
    EXPECT_NE(cache.Get("a", Body(), 100, 0), a);  // evicted, laid out again
    EXPECT_EQ(a->Text(), "a");                     // a holder keeps its layout
}

TEST(TextLayoutCacheTest, BoundedByBytesSoLongTextsTakeMoreRoom) {
    const size_t budget = 512 * 1024;
    TextLayoutCache cache(budget);
    std::string longText;
    for (int i = 0; i < 20; ++i) longText += "วันนี้รู้สึกอย่างไรบ้าง ";
    for (int i = 0; i < 400; ++i) {
        // The number at the end makes each text a new key, so there are 400 misses that alternate
        // between short and long layouts.
        cache.Get((i % 2 ? longText : std::string("ก")) + std::to_string(i), Body(), 300, 0);
        ASSERT_LE(cache.Bytes(), budget);
    }
    // More than 10 left shows that the cache drops entries one by one as needed instead of
    // emptying itself; fewer than 400 shows that it did drop some.
    EXPECT_GT(cache.Size(), 10u);
    EXPECT_LT(cache.Size(), 400u);
    // One layout larger than the whole budget is still kept while it is the newest.
    TextLayoutCache tiny(16);
    auto big = tiny.Get(longText, Body(), 300, 0);
    EXPECT_EQ(tiny.Get(longText, Body(), 300, 0), big);
    EXPECT_EQ(tiny.Size(), 1u);
}

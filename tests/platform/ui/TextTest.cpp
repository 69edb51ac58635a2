/*
 * Checks text measuring at two levels: the fallback measurer on its own, and a Text component that
 * asks whichever measurer is installed and keeps the answer. A stub measurer with fixed results
 * and a call counter makes that caching visible. The last test drives per-character offsets and
 * scales through the animator and checks that new text drops them.
 */
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FallbackTextMeasurer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"

#include <gtest/gtest.h>

using namespace platform::ui;
using platform::runtime::Runtime;
using platform::runtime::Vector2;

TEST(FallbackTextMeasurer, CountsClustersOfTheShownText) {
    struct Case {
        const char* text;
        bool rich;
        int characters;
    };
    // Counts are of what is shown: with rich text on, the fifth case shows "hi xy", which is 5. A
    // colour name is not accepted as a colour value, so that tag stays literal and gives 11 + 1 =
    // 12.
    const Case cases[] = {
        {"", false, 0},
        {"abc", false, 3},
        {"สวัสดี", false, 4},         // ส ว+ั ส ด+ี
        {"น้ำ", false, 2},            // น+้ ำ (sara am is a letter of its own)
        {"<b>hi</b> <color=#FF0000>x</color><size=40>y</size>", true, 5},
        {"<b>hi</b>", false, 9},      // markup is text when rich text is off
        {"<script>", true, 8},        // unknown tags stay literal
        {"<color=red>x", true, 12},
        {"\xE0\xB8", false, 2},       // a cut sequence: every byte counts, nothing runs past
    };
    FallbackTextMeasurer measurer;
    for (const Case& c : cases) {
        TextMeasureRequest request;
        request.text = c.text;
        request.richText = c.rich;
        TextMeasurement m = measurer.Measure(request);
        EXPECT_EQ(m.characterCount, c.characters) << c.text;
        EXPECT_EQ(m.lineCount, c.characters > 0 ? 1 : 0) << c.text;
        EXPECT_EQ(m.firstLineStart, 0) << c.text;
        // The end is the index of the last character, not one past it: "abc" gives 2. Empty text
        // gives 0 as well, so the line count is what tells it from a single character.
        EXPECT_EQ(m.firstLineEnd, c.characters > 0 ? c.characters - 1 : 0) << c.text;
    }
}

namespace {
// Answers 10 characters on 2 lines, the first running from 0 to 4, whatever the text. The counters
// are mutable because Measure is const.
class TwoLineMeasurer : public ITextMeasurer {
public:
    TextMeasurement Measure(const TextMeasureRequest& request) const override {
        ++calls;
        lastWidth = request.boxWidth;
        return {10, 2, 0, 4, {request.boxWidth, 100}};
    }
    mutable int calls = 0;
    mutable float lastWidth = 0;
};
} // namespace

TEST(Text, UsesTheInstalledMeasurerInItsRectAndCachesUntilSomethingChanges) {
    Runtime runtime;
    auto measurer = std::make_shared<TwoLineMeasurer>();
    TextMeasurer::Install(measurer);
    auto& object = runtime.CreateObject("Label");
    RectTransform::Of(object).SetSizeDelta({600, 100});
    auto& text = object.AddComponent<Text>();
    text.SetText("กำลังโหลด");
    EXPECT_EQ(text.LineCount(), 2);
    EXPECT_EQ(text.FirstLineEnd(), 4);
    EXPECT_EQ(measurer->lastWidth, 600);
    // Different questions share one cached measurement, so the call count stays at 1.
    text.CharacterCount();
    text.PreferredSize();
    EXPECT_EQ(measurer->calls, 1);
    // The box width is part of the request, so resizing the rect makes the cached result stale.
    RectTransform::Of(object).SetSizeDelta({300, 100});
    EXPECT_EQ(text.LineCount(), 2);
    EXPECT_EQ(measurer->lastWidth, 300);
    EXPECT_EQ(measurer->calls, 2);
    // Install takes no runtime, so the measurer is not tied to this one. It has to be taken out
    // again or later tests would measure with the stub.
    TextMeasurer::Uninstall();
    EXPECT_EQ(text.CharacterCount(), 8) << "back on the fallback"; // ก ำ ลั ง โ ห ล ด
}

TEST(Text, TheCharacterAnimatorDrivesPerCharacterOffsetAndScale) {
    Runtime runtime;
    auto& text = runtime.CreateObject("Loading").AddComponent<Text>();
    text.SetText("abc");
    auto& animator = text.CharacterAnimator();
    EXPECT_EQ(animator.CharacterCount(), 3);
    animator.OffsetTo(1, {0, 0.5f}, 0.2f);
    animator.SetScale(2, 0);
    // Runs past the 0.2 s tween, so the offset is at its exact end value.
    runtime.AdvanceMillis(300);
    EXPECT_EQ(text.CharacterOffset(1), (Vector2{0, 0.5f}));
    EXPECT_EQ(text.CharacterScale(2), 0.0f);
    EXPECT_EQ(text.CharacterScale(0), 1.0f);
    EXPECT_TRUE(text.HasCharacterTransforms());
    text.SetCharacterOffset(7, {1, 1}); // out of range: ignored

    text.SetText("abcd");
    EXPECT_EQ(text.CharacterCount(), 4);
    EXPECT_EQ(animator.CharacterCount(), 4);
    EXPECT_EQ(text.CharacterOffset(1), (Vector2{0, 0}));
    EXPECT_FALSE(text.HasCharacterTransforms());
}

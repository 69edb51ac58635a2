// The speech bubble grows around a short text and scrolls from the measured height on, a frame
// after each text; the choice bubble's newest action is the only one a tap runs.

#include "tests/home/HomeSceneFixture.h"

#include "foundation/providers/PodProvider.h"
#include "home/bubble/ButtonTextBubblePod.h"
#include "home/bubble/RobotBubbleBuilder.h"
#include "home/bubble/TextBubblePod.h"
#include "home/bubble/TextBubbleView.h"
#include "home/robot/RobotView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace {

using home::TextBubbleState;

// Drives the speech bubble and the choice bubble through their pods and checks the view objects on
// the loaded home scene. SetUp needs its order: the user is signed in before the scene loads, and
// the view is looked up only once the scene exists. Each test then passes text through Say, which
// changes the pod, steps the runtime and returns the resulting state, so pod and view are read
// after the same frames.
class TextBubbleViewTest : public HomeSceneFixture {
protected:
    void SetUp() override {
        NewUser("bubble@example.com", foundation::BotGender::Female);
        LoadHome();
        view = runtime.Scenes().FindObjectsOfType<home::RobotView>().front()->textBubbleView.Get();
        pod = &foundation::PodProvider::Instance().Get<home::TextBubblePod>();
    }
    // The text set, then the frame that measures it.
    TextBubbleState Say(const std::string& text) {
        // The state is settled a frame after the text is set, so reading it without the step would
        // return the answer for the previous text.
        pod->SetText(text);
        runtime.Step(2);
        return pod->TextBubbleTextLineState.Value();
    }
    float BubbleHeight() { return view->bubbleRect->Size().y; }

    home::TextBubbleView* view = nullptr;
    home::TextBubblePod* pod = nullptr;
};

const std::string SHORT = "สวัสดีจ้า";
const std::string LONG =
    "วันนี้เป็นยังไงบ้าง เล่าให้ฟังได้เสมอนะ ไม่ว่าจะเรื่องเรียน เรื่องเพื่อน หรือเรื่องที่บ้าน "
    "เราพร้อมฟังทุกเรื่องเลย ถ้าเหนื่อยก็พักก่อนได้ ไม่ต้องรีบนะ";

} // namespace

TEST_F(TextBubbleViewTest, AShortTextWrapsALongOneScrollsFromItsTop) {
    // The active checks below depend on the whole hierarchy, so the panel is opened before any
    // text is judged.
    pod->SetTextBubblePanelState(home::TextBubblePanelState::Open);
    EXPECT_EQ(Say(SHORT), TextBubbleState::Wrap);
    EXPECT_TRUE(view->bubbleText->GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(view->scrollView->ActiveInHierarchy());
    const float shortHeight = BubbleHeight();
    Shot("bubble_wrap");

    EXPECT_EQ(Say(LONG), TextBubbleState::Scroll);
    EXPECT_FALSE(view->bubbleText->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(view->scrollView->ActiveInHierarchy());
    // While scrolling the bubble keeps this fixed height instead of following the text.
    EXPECT_FLOAT_EQ(BubbleHeight(), view->defaultBubbleHeight);
    EXPECT_GT(BubbleHeight(), shortHeight);
    EXPECT_NEAR(view->scrollRect->VerticalNormalizedPosition(), 1, 1e-3) << "a long text starts at the top";
    Shot("bubble_scroll");

    // Going back to the short text shows that nothing of the scroll layout, neither its state nor
    // its height, is left behind.
    EXPECT_EQ(Say(SHORT), TextBubbleState::Wrap);
    EXPECT_FLOAT_EQ(BubbleHeight(), shortHeight);
}

// The threshold is the measured height itself: exactly at it scrolls, just below it wraps. The
// same text again measures nothing; "" and the text again measure anew.
TEST_F(TextBubbleViewTest, TheThresholdAndWhenATextIsMeasured) {
    Say(SHORT);
    const float height = view->testText->PreferredSize().y;
    const float fontSize = view->bubbleText->FontSize();
    const struct {
        float maxHeight;
        TextBubbleState expected;
    } cases[] = {{height, TextBubbleState::Scroll}, {height * 1.001f, TextBubbleState::Wrap}};
    // For a text 50 high, a threshold of 50 scrolls and one of 50.05 wraps.
    for (const auto& c : cases) {
        view->maxHeightWrap = c.maxHeight;
        // The empty text forces a new measurement; with the same text set again, the changed
        // threshold would never be applied.
        Say("");
        EXPECT_EQ(Say(SHORT), c.expected) << "threshold " << c.maxHeight << " for a text " << height << " high";
    }
    view->maxHeightWrap = fontSize * view->calculateWrapLineOffset * view->MaxWrapingLine;
    const int measured = view->MeasureCount();
    Say(SHORT);
    EXPECT_EQ(view->MeasureCount(), measured);
    Say("");
    Say(SHORT);
    // One measurement for the empty text and one for the text after it.
    EXPECT_EQ(view->MeasureCount(), measured + 2);
}

TEST_F(TextBubbleViewTest, ANewChoiceActionReplacesTheOldOne) {
    auto& choices = foundation::PodProvider::Instance().Get<home::ButtonTextBubblePod>();
    std::vector<std::string> ran;
    choices.SetCurrentTextChoice("ไปกันเลย", "ไว้ก่อนนะ");
    choices.SetCurrentChoiceAction([&] { ran.push_back("first"); }, [&] { ran.push_back("right"); });
    // Replaces only the left action of the pair set above. If actions piled up, the tap would
    // record "first" as well.
    choices.SetCurrentLeftChoiceAction([&] { ran.push_back("second"); });
    choices.SetCurrentButtonTextBubbleState(home::ButtonTextBubblePanelState::Open);
    Settle();
    ASSERT_TRUE(Press(home::RobotBubbleBuilder::CATEGORY, home::RobotBubbleBuilder::LEFT_BUTTON));
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    Shot("choice_bubble");
    // Both presses must still succeed, so the buttons stay tappable; a leftover "right" would
    // raise the count to 2.
    choices.SetCurrentChoiceAction({}, {});
    ASSERT_TRUE(Press(home::RobotBubbleBuilder::CATEGORY, home::RobotBubbleBuilder::LEFT_BUTTON));
    ASSERT_TRUE(Press(home::RobotBubbleBuilder::CATEGORY, home::RobotBubbleBuilder::RIGHT_BUTTON));
    EXPECT_EQ(ran.size(), 1u) << "buttons without an action do nothing";
}

/*
 * Checks how a scroll view ties together its content's anchored position, a normalised position
 * running from 1 at the top to 0 at the bottom, and a change event that is raised on a runtime
 * step. One list is carried through the whole test, so later report counts build on earlier ones.
 */
#include "UiFixture.h"

#include "platform/ui/ScrollView.h"

#include <vector>

using namespace platform::ui;

class ScrollViewTest : public UiFixture {};

TEST_F(ScrollViewTest, NormalisedPositionMovesTheContentAndReportsChanges) {
    SceneObject& viewportObject = Place(canvasObject, "List", 0, 0, 1080, 1000);
    auto& scroll = viewportObject.AddComponent<ScrollView>();
    SceneObject& contentObject = viewportObject.CreateChild("Content");
    auto& content = RectTransform::Of(contentObject);
    // A vertical list's content: anchored to the top, 3000 long.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    content.SetSizeDelta({0, 3000});
    scroll.SetContent(&content);
    std::vector<Vector2> reported;
    scroll.OnValueChanged().AddListener([&](Vector2 p) { reported.push_back(p); });
    runtime.Step();

    EXPECT_EQ(scroll.ContentRect(), (Rect{0, -3000, 1080, 3000}));
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f) << "at the top";
    EXPECT_TRUE(reported.empty());

    // The view is 1000 high and the content 3000, which leaves 2000 to scroll: 0 lifts the content
    // by 2000, 0.5 by 1000.
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 2000);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 1000);
    // Both sets above fall before this step, so they make one report, holding the later value.
    runtime.Step();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0].y, 0.5f);

    scroll.ScrollBy({0, 5000}); // past the end: held at the bottom
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(reported.size(), 2u) << "one report per change";

    // Content shorter than the view has nowhere to scroll.
    content.SetAnchoredPosition({0, 0});
    content.SetSizeDelta({0, 400});
    scroll.ScrollBy({0, 300});
    scroll.ScrollBy({0, -300});
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0);
}

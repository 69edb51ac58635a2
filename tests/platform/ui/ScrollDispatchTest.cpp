/*
 * Checks which scroll view takes a scroll at a screen point when views are nested, blocked or at
 * their end. A positive delta shows content further right or down, so the content itself moves
 * left or up on screen. events.Scroll acts at once and returns the view that took the scroll, or
 * null if none moved; a scroll queued on the runtime input waits for Step. Tests compare the
 * returned view with the content positions, since one call can move two views.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollDispatch.h"
#include "platform/ui/ScrollView.h"

#include <functional>
#include <vector>

using namespace platform::ui;

class ScrollDispatchTest : public UiFixture {
protected:
    // A list at the screen rect whose content (contentWidth x contentHeight) starts at its
    // top-left corner.
    ScrollView& MakeList(SceneObject& parent, const std::string& name, float left, float top, float width,
                         float height, Vector2 contentSize, bool vertical = true, bool horizontal = false) {
        // Place takes screen coordinates even for a list nested in another's content, because it
        // measures from the parent's current screen rect. The nested lists are therefore built
        // before anything is scrolled.
        SceneObject& object = Place(parent, name, left, top, width, height);
        auto& scroll = object.AddComponent<ScrollView>();
        scroll.SetVertical(vertical);
        scroll.SetHorizontal(horizontal);
        auto& content = RectTransform::Of(object.CreateChild("Content"));
        // With anchor and pivot both at the top left, an anchored position of zero is the
        // unscrolled start, and a content larger than the list extends right and down.
        content.SetAnchors({0, 1}, {0, 1});
        content.SetPivot({0, 1});
        content.SetAnchoredPosition({0, 0});
        content.SetSizeDelta(contentSize);
        scroll.SetContent(&content);
        return scroll;
    }

    static SceneObject& ContentOf(ScrollView& view) { return view.Content()->GetSceneObject(); }
    // Screen y grows downward, so scrolling further down the content makes this y smaller.
    static Vector2 ContentTopLeft(ScrollView& view) {
        Rect r = view.Content()->GetScreenRect();
        return {r.x, r.y};
    }
};

TEST_F(ScrollDispatchTest, EachAxisGoesToTheInnermostViewThatScrollsAlongIt) {
    ScrollView& outer = MakeList(canvasObject, "Page", 0, 0, 1080, 1920, {1080, 4000});
    ScrollView& carousel =
        MakeList(ContentOf(outer), "Carousel", 0, 200, 1080, 400, {3000, 400}, false, true);

    // The chain lists the views under the point from the innermost outwards, including the
    // carousel even though it cannot scroll vertically.
    EXPECT_EQ(ScrollDispatch::ChainAt(runtime, events, {540, 400}),
              (std::vector<ScrollView*>{&carousel, &outer}));
    EXPECT_EQ(ScrollDispatch::ChainAt(runtime, events, {540, 1000}), (std::vector<ScrollView*>{&outer}));

    // Positive x shows content further right: the carousel's content moves left.
    EXPECT_EQ(events.Scroll({540, 400}, {100, 0}), &carousel);
    EXPECT_FLOAT_EQ(ContentTopLeft(carousel).x, -100);
    // The vertical normalized position is 1 at the top and 0 at the bottom, while the horizontal
    // one starts from 0 at the left.
    EXPECT_FLOAT_EQ(outer.VerticalNormalizedPosition(), 1) << "the page did not move";

    // The carousel does not scroll vertically: the page takes it, and its content moves up.
    EXPECT_EQ(events.Scroll({540, 400}, {0, 100}), &outer);
    EXPECT_FLOAT_EQ(ContentTopLeft(outer).y, -100);
    // Still the 100 from the first scroll, out of a range of 3000 - 1080 = 1920.
    EXPECT_FLOAT_EQ(carousel.HorizontalNormalizedPosition(), 100.0f / (3000 - 1080));

    // Diagonal: each takes its own axis.
    EXPECT_EQ(events.Scroll({540, 350}, {50, 50}), &carousel);
    EXPECT_FLOAT_EQ(carousel.HorizontalNormalizedPosition(), 150.0f / (3000 - 1080));
    EXPECT_FLOAT_EQ(ContentTopLeft(outer).y, -150);

    // Away from the carousel only the page moves.
    EXPECT_EQ(events.Scroll({540, 1500}, {100, -50}), &outer);
    EXPECT_FLOAT_EQ(ContentTopLeft(outer).y, -100);
    EXPECT_FLOAT_EQ(carousel.HorizontalNormalizedPosition(), 150.0f / (3000 - 1080));
}

TEST_F(ScrollDispatchTest, AnInnerListAtItsEndPassesTheScrollToTheOuterOne) {
    ScrollView& outer = MakeList(canvasObject, "Page", 0, 0, 1080, 1920, {1080, 4000});
    ScrollView& inner = MakeList(ContentOf(outer), "History", 0, 200, 1080, 400, {1080, 800});
    const Vector2 at{540, 400};

    // The content is 800 high in a list of 400, so 400 of the 1000 is used and the rest is
    // dropped.
    EXPECT_EQ(events.Scroll(at, {0, 1000}), &inner) << "held at its bottom";
    EXPECT_FLOAT_EQ(inner.VerticalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(outer.VerticalNormalizedPosition(), 1);

    // The inner list has no way left to go in this direction, so the next scroll goes to the page.
    EXPECT_EQ(events.Scroll(at, {0, 100}), &outer);
    EXPECT_FLOAT_EQ(ContentTopLeft(outer).y, -100);

    // Back up: the inner list first, then the page, then nothing is left to move.
    EXPECT_EQ(events.Scroll(at, {0, -5000}), &inner);
    EXPECT_FLOAT_EQ(inner.VerticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(ContentTopLeft(outer).y, -100) << "what the inner list did not use is not passed on";
    // The inner list is at its top again, so the page takes this one, and 100 is all it has left
    // to move.
    EXPECT_EQ(events.Scroll(at, {0, -5000}), &outer);
    EXPECT_FLOAT_EQ(outer.VerticalNormalizedPosition(), 1);
    EXPECT_EQ(events.Scroll(at, {0, -100}), nullptr);
    EXPECT_FLOAT_EQ(ContentTopLeft(outer).y, 0);
}

TEST_F(ScrollDispatchTest, AListThatIsBlockedCoveredOrCannotScrollGetsNothing) {
    struct Case {
        const char* name;
        // A std::function, not a function pointer, because the dialog case captures this to reach
        // Place.
        std::function<void(SceneObject& panel, ScrollView& list)> change;
        Vector2 delta{0, 100};
        bool moves = false;
    };
    // Cases that leave out the last two values use a downward scroll that must move nothing. The
    // first case shows that the setup does scroll when nothing is changed.
    const Case cases[] = {
        {"nothing in the way", [](SceneObject&, ScrollView&) {}, {0, 100}, true},
        {"a group above turns raycasts off",
         [](SceneObject& panel, ScrollView&) { CanvasGroup::Of(panel).SetBlocksRaycasts(false); }},
        {"its object inactive",
         [](SceneObject&, ScrollView& list) { list.GetSceneObject().SetActive(false); }},
        {"the scroll view disabled", [](SceneObject&, ScrollView& list) { list.SetEnabled(false); }},
        {"a dialog drawn over it",
         [this](SceneObject& panel, ScrollView&) {
             // Added to the panel after the list, so it is drawn above it.
             Place(panel, "Dialog", 0, 0, 1080, 1920).AddComponent<Image>();
         }},
        {"outside a mask above it",
         [](SceneObject& panel, ScrollView&) {
             panel.AddComponent<RectMask>();
             // The mask now ends at y 100 while the scroll lands at y 500. The panel is held by
             // its top-left corner, so shrinking it leaves the list in place.
             RectTransform::Of(panel).SetSizeDelta({1080, 100});
         }},
        {"its content shorter than the viewport",
         [](SceneObject&, ScrollView& list) {
             // The content is 500 high in a list of 1000, which leaves no range to scroll.
             list.Content()->SetSizeDelta({1080, 500});
         }},
        {"a vertical list scrolled sideways", [](SceneObject&, ScrollView&) {}, {100, 0}},
    };
    for (const Case& c : cases) {
        SceneObject& panel = Place(canvasObject, std::string("Panel ") + c.name, 0, 0, 1080, 1920);
        ScrollView& list = MakeList(panel, "List", 0, 200, 1080, 1000, {1080, 3000});
        c.change(panel, list);
        // Read after the change, so that a shift caused by the change itself is not taken for a
        // scroll.
        Vector2 before = list.Content()->AnchoredPosition();
        ScrollView* moved = events.Scroll({540, 500}, c.delta);
        EXPECT_EQ(moved, c.moves ? &list : nullptr) << c.name;
        EXPECT_EQ(list.Content()->AnchoredPosition() != before, c.moves) << c.name;
        panel.Destroy();
        runtime.Step();
    }
}

TEST_F(ScrollDispatchTest, AQueuedScrollMovesTheListInTheFrame) {
    ScrollView& list = MakeList(canvasObject, "List", 0, 200, 1080, 1000, {1080, 3000});
    // A drag upward, as the window sends it: content further down comes into view.
    runtime.GetInput().QueueScroll({540, 500}, {0, 300});
    // Queuing alone must not move the list, whose content still starts at the list's own top edge,
    // y 200.
    EXPECT_FLOAT_EQ(ContentTopLeft(list).y, 200) << "not before the frame";
    runtime.Step();
    EXPECT_FLOAT_EQ(ContentTopLeft(list).y, 200 - 300);
    EXPECT_LT(list.VerticalNormalizedPosition(), 1);
    // The wheel rolled away from the user, far: back at the top and no further.
    runtime.GetInput().QueueScroll({540, 500}, {0, -1000});
    runtime.Step();
    // The content was 300 away from its start, so 300 of the 1000 brings it back and the rest is
    // not used.
    EXPECT_FLOAT_EQ(ContentTopLeft(list).y, 200);
}

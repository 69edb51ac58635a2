/*
 * Checks the rectangle arithmetic of UI objects: how anchors, pivot, anchored position and size
 * delta give a rect, and how that rect follows its parent, its scale and direct moves. Local and
 * canvas coordinates have y up, while screen coordinates have y down, so the same bar has
 * different y values in the two spaces. Rects are read right after a setter or a change of parent,
 * without a frame between, so they must be up to date on demand. The last test covers the version
 * counter that tells whether anything in the UI changed.
 */
#include "platform/runtime/Runtime.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIVersion.h"

#include <gtest/gtest.h>

using namespace platform::ui;
using platform::runtime::Runtime;
using platform::runtime::Vector2;

namespace {

// Compares within a thousandth, as the positions come from float arithmetic; what names the case
// in a failure.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// The values use different origins: rect is measured from the object's own pivot, localPosition
// from the parent's pivot, and the offsets from the anchors to the object's lower-left and
// upper-right corners.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Expected, inside a 400 x 200 parent whose pivot is its centre.
    Rect rect;
    Vector2 localPosition, offsetMin, offsetMax;
};

} // namespace

TEST(RectTransform, RectPositionAndOffsetsFollowAnchorsPivotAndSize) {
    // Take "stretched with insets": the anchors span 400 x 200 and the delta of -20 x -40 leaves
    // 380 x 160, so with a centre pivot the rect starts at -190, -80. The lower-left offset is
    // position minus pivot times delta, 5 + 10 = 15 and 0 + 20 = 20. For the top-left case the
    // anchor lies at -200, 100 from the parent's centre, and adding 10, -20 gives -190, 80.
    const RectCase cases[] = {
        {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
         {-50, -25, 100, 50}, {0, 0}, {-50, -25}, {50, 25}},
        {"stretched with zero delta fills the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
         {-200, -100, 400, 200}, {0, 0}, {0, 0}, {0, 0}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40},
         {-190, -80, 380, 160}, {5, 0}, {15, 20}, {-5, -20}},
        {"top-left anchor, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50},
         {0, -50, 100, 50}, {-190, 80}, {10, -70}, {110, -20}},
        {"top edge stretch as a vertical list content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300},
         {-200, -300, 400, 300}, {0, 100}, {0, -300}, {0, 0}},
        {"bottom-right pivot at the right edge", {1, 0}, {1, 1}, {1, 0}, {0, 0}, {60, 0},
         {-60, 0, 60, 200}, {200, -100}, {-60, 0}, {0, 0}},
    };
    Runtime runtime;
    auto& parentObject = runtime.CreateObject("Parent");
    auto& parent = RectTransform::Of(parentObject);
    parent.SetSizeDelta({400, 200});
    for (const RectCase& c : cases) {
        auto& object = parentObject.CreateChild(c.name);
        auto& rect = RectTransform::Of(object);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(rect.GetRect(), c.rect) << c.name;
        ExpectNear(object.LocalPosition(), c.localPosition, c.name);
        ExpectNear(rect.OffsetMin(), c.offsetMin, c.name);
        ExpectNear(rect.OffsetMax(), c.offsetMax, c.name);
        // The corners run clockwise from the lower left: lower left, upper left, upper right,
        // lower right.
        auto corners = rect.GetLocalCorners();
        ExpectNear(corners[0], c.rect.Min(), c.name);
        ExpectNear(corners[1], {c.rect.XMin(), c.rect.YMax()}, c.name);
        ExpectNear(corners[2], c.rect.Max(), c.name);
        ExpectNear(corners[3], {c.rect.XMax(), c.rect.YMin()}, c.name);
    }
}

TEST(RectTransform, SettingOffsetsKeepsTheOppositeCorner) {
    Runtime runtime;
    auto& rect = RectTransform::Of(runtime.CreateObject("Cell"));
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 200});
    // Passing the current y back changes the left edge alone. The size delta becomes -24 and the
    // right edge stays where it was.
    rect.SetOffsetMin({24, rect.OffsetMin().y});
    rect.SetOffsetMax({-48, rect.OffsetMax().y});
    ExpectNear(rect.OffsetMin(), {24, -200}, "min");
    ExpectNear(rect.OffsetMax(), {-48, 0}, "max");
    // A root object takes the canvas as its parent, here 1080 wide; insets of 24 and 48 take 72
    // off it.
    EXPECT_FLOAT_EQ(rect.GetRect().width, 1080 - 72);
    EXPECT_FLOAT_EQ(rect.GetRect().height, 200);
}

TEST(RectTransform, ChildFollowsParentResizeAndDirectPositionWritesAreReadBack) {
    Runtime runtime;
    auto& parentObject = runtime.CreateObject("Parent");
    auto& parent = RectTransform::Of(parentObject);
    parent.SetSizeDelta({400, 200});
    auto& childObject = parentObject.CreateChild("Child");
    auto& child = RectTransform::Of(childObject);
    child.SetAnchors({1, 1}, {1, 1});
    child.SetSizeDelta({10, 10});
    // The child is anchored to the parent's upper-right corner, which is half of 400 x 200 away
    // from the centre pivot.
    ExpectNear(childObject.LocalPosition(), {200, 100}, "before resize");

    parent.SetSizeDelta({600, 300});
    // Both anchors are one point, so the parent's size moves the child but does not resize it.
    EXPECT_EQ(child.GetRect(), (Rect{-5, -5, 10, 10}));
    ExpectNear(child.LocalPosition(), {300, 150}, "after resize");

    // A tween moving the object itself: the layout takes it as the new anchored position.
    childObject.SetLocalPosition({250, 100});
    // The corner is now at 300, 150, so a local position of 250, 100 is -50, -50 from it.
    ExpectNear(child.AnchoredPosition(), {-50, -50}, "read back");
    parent.SetSizeDelta({800, 300});
    // The corner moves to 400, 150 and the offset of -50, -50 is applied again. Were the direct
    // write not taken over, the child would jump back to the corner.
    ExpectNear(child.LocalPosition(), {350, 100}, "kept through a later resize");
}

// A move to another parent changes no setter and no UI version: the moved object and every
// stretched object under it take the new parent's size (as a section moved into a smaller band).
TEST(RectTransform, StretchedDescendantsTakeTheSizeOfANewParent) {
    Runtime runtime;
    auto& small = runtime.CreateObject("Small");
    RectTransform::Of(small).SetSizeDelta({100, 50});
    auto& large = runtime.CreateObject("Large");
    RectTransform::Of(large).SetSizeDelta({300, 200});
    auto& sectionObject = small.CreateChild("Section");
    auto& section = RectTransform::Of(sectionObject);
    section.Stretch();
    auto& rowObject = sectionObject.CreateChild("Row");
    auto& row = RectTransform::Of(rowObject);
    row.Stretch();
    auto& labelObject = rowObject.CreateChild("Label");
    auto& label = RectTransform::Of(labelObject);
    label.Stretch();
    // Reading here makes the rects known under the old parent, so a stale remembered size would
    // show after the move.
    EXPECT_EQ(label.GetRect(), (Rect{-50, -25, 100, 50}));

    sectionObject.SetParent(&large);
    // The label is read before row and section, so its own read must bring the whole chain above
    // it up to date.
    EXPECT_EQ(label.GetRect(), (Rect{-150, -100, 300, 200})) << "read first, from the deepest";
    EXPECT_EQ(row.GetRect(), (Rect{-150, -100, 300, 200}));
    EXPECT_EQ(section.GetRect(), (Rect{-150, -100, 300, 200}));
}

TEST(RectTransform, RootRectsLiveOnTheCanvasAndConvertToScreenSpace) {
    Runtime runtime;
    auto& object = runtime.CreateObject("Bar");
    auto& rect = RectTransform::Of(object);
    // A bar along the top of the screen, 48 in from each side.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetOffsetMin({48, -120});
    rect.SetOffsetMax({-48, 0});
    // On a canvas of 1080 x 1920 the bar runs from x 48 to 1032 and from y 1800 to the top at
    // 1920. Flipped for the screen, its top edge is y 0.
    EXPECT_EQ(rect.GetCanvasRect(), (Rect{48, 1800, 984, 120}));
    EXPECT_EQ(rect.GetScreenRect(), (Rect{48, 0, 984, 120}));
    EXPECT_TRUE(rect.ContainsScreenPoint({540, 60}));
    EXPECT_FALSE(rect.ContainsScreenPoint({540, 130}));
    EXPECT_FALSE(rect.ContainsScreenPoint({20, 60}));
    ExpectNear(CanvasSpace::ToScreen(Vector2{10, 1900}), {10, 20}, "flip");

    // Scaled about its pivot (top centre): half as wide, still at the top.
    object.SetLocalScale({0.5f, 0.5f});
    // The pivot stays at x 540 on the top edge; half of 984 is 492, so the left edge is 540 - 246
    // = 294.
    EXPECT_EQ(rect.GetScreenRect(), (Rect{294, 0, 492, 60}));
    object.SetLocalScale({0, 0});
    // The point is the pivot itself, where the whole bar has collapsed: a rect scaled to nothing
    // contains no point, not even that one.
    EXPECT_FALSE(rect.ContainsScreenPoint({540, 0}));
}

TEST(RectTransform, LayoutAndTransformChangesBumpTheUiVersion) {
    Runtime runtime;
    auto& object = runtime.CreateObject("Panel");
    auto& rect = RectTransform::Of(object);
    // This frame lets the changes from creating the panel settle before the version is read as a
    // baseline.
    runtime.Step();
    uint64_t before = UIVersion::Current();
    runtime.Step();
    EXPECT_EQ(UIVersion::Current(), before) << "an idle frame changes nothing";

    rect.SetSizeDelta({10, 10});
    // The setter has to bump the version itself, as no frame has run since.
    EXPECT_GT(UIVersion::Current(), before);

    runtime.Step();
    before = UIVersion::Current();
    object.SetLocalScale({2, 2}); // straight on the scene object, as a tween does
    runtime.Step();
    // SetLocalScale goes past the RectTransform setters, so this change is checked after a frame,
    // not straight after the call.
    EXPECT_GT(UIVersion::Current(), before);
}

/*
 * Exercises the scene object helpers on live objects: telling destroyed from never set, searching
 * and clearing children, adding copies of a template to a parent, and measuring or fitting rects.
 * Each test builds its own small tree in the fixture's runtime and compares results by address or
 * by size. Destruction is checked only after a frame has been stepped.
 */
#include "UiSceneFixture.h"
#include "foundation/resources/ResourceFolder.h"
#include "foundation/theme/LayoutRectExtension.h"
#include "foundation/theme/LayoutRectExtensions.h"
#include "foundation/theme/SceneObjectExtensions.h"
#include "foundation/theme/SceneObjectUtil.h"

using foundation::LayoutRectExtensions;
using foundation::SceneObjectExtensions;
using foundation::SceneObjectUtil;
using platform::runtime::Handle;
using platform::ui::RectTransform;

namespace {

class SceneObjectUtilTest : public UiSceneFixture {
protected:
    SceneObjectUtil& util = SceneObjectUtil::Instance();
};

TEST_F(SceneObjectUtilTest, IsDestroyedTellsAGoneObjectFromNone) {
    // A handle that never held an object answers false to both questions, so one is not simply the
    // negation of the other.
    EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(Handle<SceneObject>()));
    EXPECT_FALSE(SceneObjectExtensions::IsNotDestroyed(Handle<SceneObject>()));
    SceneObject& object = runtime.CreateObject("Gone");
    Handle<SceneObject> handle(object);
    EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(handle));
    EXPECT_TRUE(SceneObjectExtensions::IsNotDestroyed(handle));
    object.Destroy();
    runtime.Step();
    EXPECT_TRUE(SceneObjectExtensions::IsDestroyed(handle));
    EXPECT_FALSE(SceneObjectExtensions::IsNotDestroyed(handle));
}

TEST_F(SceneObjectUtilTest, FindingChildren) {
    SceneObject& root = runtime.CreateObject("Panel");
    SceneObject& a = root.CreateChild("A");
    SceneObject& hidden = root.CreateChild("Hidden");
    SceneObject& deep = hidden.CreateChild("Deep");
    // Shares the root's name on purpose: the search by name must return the root itself, and
    // GetChildren must leave this one out.
    SceneObject& twin = a.CreateChild("Panel");
    SceneObject& leaf = a.CreateChild("Leaf");
    // Switching off Hidden also takes Deep out of the active hierarchy, although Deep's own flag
    // is untouched.
    hidden.SetActive(false);

    EXPECT_EQ(util.FindChildObject(&root, "Panel"), &root);
    EXPECT_EQ(util.FindChildObject(&root, "Leaf"), &leaf);
    EXPECT_EQ(util.FindChildObject(&root, "Deep"), nullptr) << "inactive descendants are not searched";
    EXPECT_EQ(util.FindChildObject(nullptr, "Leaf"), nullptr);

    EXPECT_EQ(util.FindChildObjectFromTemplate(&root, "Hidden"), &hidden) << "direct children count when inactive";
    EXPECT_EQ(util.FindChildObjectFromTemplate(&root, "Leaf"), &leaf);
    // The inactive child itself can be found, but the search does not go down into it.
    EXPECT_EQ(util.FindChildObjectFromTemplate(&root, "Deep"), nullptr);
    (void)deep;

    auto children = util.GetChildren(&root);
    // Leaf is a grandchild, so the list covers descendants and not just direct children. Hidden is
    // missing because it is inactive.
    EXPECT_EQ(children, (std::vector<SceneObject*>{&a, &leaf})) << "the parent and its namesake are left out";
    (void)twin;

    util.DestroyAllChildren(&root);
    runtime.Step();
    // Zero includes the inactive Hidden: clearing, unlike GetChildren, does not pass over it.
    EXPECT_EQ(root.ChildCount(), 0u);
    util.DestroyAllChildren(nullptr);
}

TEST_F(SceneObjectUtilTest, AddToMainCanvasPutsTheCopyOnTop) {
    auto toastTemplate = foundation::ResourceFolder::Instance().Find<SceneObject>("Toast");
    SceneObject& first = util.AddToMainCanvas(toastTemplate);
    SceneObject& second = util.AddToMainCanvas(toastTemplate);
    EXPECT_EQ(first.Parent(), &MasterCanvas());
    // The last child is the one on top, so the second copy must sit at the end of the canvas's
    // children.
    EXPECT_EQ(&MasterCanvas().GetChild(MasterCanvas().ChildCount() - 1), &second);

    SceneObject& layered = runtime.CreateObject("Layered");
    // A layer set on the parent before the call shows that the copy takes it over.
    layered.SetLayer(5);
    SceneObject& child = util.AddChild(&layered, toastTemplate);
    EXPECT_EQ(child.Parent(), &layered);
    EXPECT_EQ(child.Layer(), 5);
    // Without a parent the copy is still made and stands at the root.
    SceneObject& loose = util.AddChild(nullptr, toastTemplate);
    EXPECT_EQ(loose.Parent(), nullptr);

    // With no master canvas to be found, adding to it throws instead of returning an object, as
    // the result is a reference and cannot be null.
    LoadScene(EMPTY_SCENE);
    EXPECT_THROW(util.AddToMainCanvas(toastTemplate), std::runtime_error);
}

TEST_F(SceneObjectUtilTest, SizeToParentKeepsTheAspectInsideThePadding) {
    struct Case {
        float parentW, parentH, rotation;
        float width, height;
    };
    // The child is 100 by 50, an aspect of 2, and padding 0.1 leaves 0.9 of each side. In 400 by
    // 400 the width decides: 360, then 360 / 2 = 180. In 400 by 100 the height decides: 90, then
    // 90 * 2 = 180.
    const Case cases[] = {
        {400, 400, 0, 360, 180},
        {400, 100, 0, 180, 90},
        // A quarter turn lays the rect on its side: the parent's sides swap.
        {100, 400, 90, 180, 90},
    };
    for (const Case& c : cases) {
        SceneObject& parent = runtime.CreateObject("Parent");
        RectTransform::Of(parent).SetSizeDelta({c.parentW, c.parentH});
        SceneObject& child = parent.CreateChild("Child");
        RectTransform& rect = RectTransform::Of(child);
        rect.SetSizeDelta({100, 50});
        // Has to be set before the sizing call, which reads the rotation to decide whether the
        // parent's sides swap.
        child.SetLocalRotation(c.rotation);
        auto size = LayoutRectExtensions::SizeToParent(rect, 0.1f);
        EXPECT_NEAR(size.x, c.width, 1e-3);
        EXPECT_NEAR(size.y, c.height, 1e-3);
    }
}

TEST_F(SceneObjectUtilTest, LayoutRectsInWorldAndScreenSpace) {
    SceneObject& object = MasterCanvas().CreateChild("Box");
    RectTransform& rect = RectTransform::Of(object);
    rect.SetSizeDelta({200, 100});
    // With the pivot in the corner, the object's world position is the rect's own x and y, which
    // the screen checks below rely on.
    rect.SetPivot({0, 0});
    // Doubles the 200 by 100 rect to 400 by 200 in the world, so a result that ignored the scale
    // would show.
    object.SetLocalScale({2, 2});
    rect.SetAnchoredPosition({10, 20});
    auto screen = LayoutRectExtensions::LayoutRectToScreenSpace(rect);
    // Read back rather than written as numbers, because it also depends on where the canvas lies.
    auto position = object.WorldPosition();
    EXPECT_FLOAT_EQ(screen.width, 400);
    EXPECT_FLOAT_EQ(screen.height, 200);
    EXPECT_FLOAT_EQ(screen.x, position.x);
    EXPECT_FLOAT_EQ(screen.y, position.y);

    auto world = foundation::LayoutRectExtension::GetWorldSapceRect(rect);
    // Centre at position + (200, 100) in the world; placed with the local size, then sized by
    // the world size.
    EXPECT_FLOAT_EQ(world.x, position.x + 200 - 100);
    EXPECT_FLOAT_EQ(world.y, position.y + 100 - 50);
    EXPECT_FLOAT_EQ(world.width, 400);
    EXPECT_FLOAT_EQ(world.height, 200);
}

} // namespace

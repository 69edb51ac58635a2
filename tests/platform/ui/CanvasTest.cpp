#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

using platform::runtime::Runtime;
using platform::runtime::SceneObject;
using platform::ui::Canvas;

namespace {

std::vector<const Canvas*> Roots(Runtime& runtime) {
    std::vector<const Canvas*> roots;
    for (const Canvas* canvas : Canvas::RootCanvases(runtime)) roots.push_back(canvas);
    return roots;
}

} // namespace

TEST(Canvas, RootCanvasesFollowSortOrderThenTheHierarchyAndSkipNestedOnes) {
    Runtime runtime;
    SceneObject& backObject = runtime.CreateObject("Back");
    auto& back = backObject.AddComponent<Canvas>();
    SceneObject& holder = runtime.CreateObject("Holder");
    auto& held = holder.CreateChild("Held").AddComponent<Canvas>();
    auto& front = runtime.CreateObject("Front").AddComponent<Canvas>();
    front.SetSortOrder(5);
    SceneObject& dialogObject = backObject.CreateChild("Dialog");
    auto& nested = dialogObject.AddComponent<Canvas>();
    runtime.Step();
    EXPECT_EQ(Roots(runtime), (std::vector<const Canvas*>{&back, &held, &front}));

    // A move to another parent bumps no version: the roots must still follow it.
    dialogObject.SetParent(nullptr);
    EXPECT_EQ(Roots(runtime), (std::vector<const Canvas*>{&back, &held, &nested, &front}));
    holder.SetParent(&backObject);
    EXPECT_EQ(Roots(runtime), (std::vector<const Canvas*>{&back, &nested, &front}));

    // A disabled canvas above still makes the ones under it nested; an inactive one is no root.
    back.SetEnabled(false);
    EXPECT_EQ(Roots(runtime), (std::vector<const Canvas*>{&nested, &front}));
    dialogObject.SetActive(false);
    EXPECT_EQ(Roots(runtime), (std::vector<const Canvas*>{&front}));
}

/*
 * Flattens the active UI objects into draw-ordered nodes that already carry what they inherit.
 * VisitRoots seeds one node per root canvas and VisitObject recurses from it, folding the object's
 * own components into the node before the visitor sees it. The node travels by value, so a child
 * starts from its parent's finished state and nothing leaks into a sibling. Visit hands the nodes
 * to a callback, while Collect copies them into a vector whose raw pointers are good only as long
 * as the objects live.
 */
#include "platform/ui/UITree.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <typeinfo>

namespace platform::ui {

namespace {

// Disjoint rects give a zero size, not a negative one: x ranges 0..10 and 20..30 yield x0 = 20, x1
// = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin());
    float y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax());
    float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class Visitor> void VisitObject(runtime::SceneObject& object, UINode node, const Visitor& visitor) {
    node.object = &object;
    node.rect = nullptr;
    RectMask* mask = nullptr;
    const InputField* field = nullptr;
    // One pass over the components, the common exact types told by their type's address: a
    // failed dynamic_cast walks the whole class tree, and this runs for every object every frame.
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        runtime::Component& component = object.GetComponentAt(i);
        const std::type_info& type = typeid(component);
        // Comparing addresses is a shortcut: should one type have two type_info objects, the casts
        // below still find it.
        if (&type == &typeid(RectTransform)) {
            if (!node.rect) node.rect = static_cast<RectTransform*>(&component);
            continue;
        }
        // Plain images and texts add nothing to the node, so they skip the casts.
        if (&type == &typeid(Image) || &type == &typeid(Text)) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(&component)) {
            if (!node.rect) node.rect = rect;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
            if (group->IsEnabled()) {
                // Groups multiply down the tree: 0.5 under 0.5 gives 0.25. The two flags can only
                // be turned off on the way down.
                node.alpha *= group->Alpha();
                node.interactable = node.interactable && group->Interactable();
                node.blocksRaycasts = node.blocksRaycasts && group->BlocksRaycasts();
            }
        } else if (auto* button = dynamic_cast<Button*>(&component)) {
            // An enabled, interactable button clears what came from above; a disabled component
            // leaves the inherited value alone.
            if (button->IsEnabled()) node.disabledButton = button->Interactable() ? nullptr : button;
        } else if (auto* found = dynamic_cast<RectMask*>(&component)) {
            if (!mask) mask = found;
        } else if (auto* input = dynamic_cast<InputField*>(&component)) {
            if (!field) field = input;
        }
    }
    if (field) node.field = field;
    if (node.rect) {
        // Lays the object out before its children read its world matrix.
        node.rect->GetRect();
        if (mask && mask->IsEnabled()) {
            Rect own = node.rect->GetScreenRect();
            // Nested masks narrow the clip; the first one replaces the default clipRect, which
            // means nothing while clipped is false.
            node.clipRect = node.clipped ? Intersect(node.clipRect, own) : own;
            node.clipped = true;
        }
    }
    visitor(node);
    // Raised after the visitor ran, so the object reports its own depth and its children one more.
    node.depth += 1;
    // Indexed: a visitor may add children (they are visited too).
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        runtime::SceneObject& child = object.GetChild(i);
        if (child.ActiveSelf() && !child.IsPendingDestroy()) {
            VisitObject(child, node, visitor);
        }
    }
}

template <class Visitor> void VisitRoots(runtime::Runtime& runtime, const Visitor& visitor) {
    for (Canvas* canvas : Canvas::RootCanvases(runtime)) {
        UINode root;
        root.canvas = canvas;
        // A root canvas may sit below an input field's object, outside the walk, so the field is
        // looked up from the parent.
        if (runtime::SceneObject* above = canvas->GetSceneObject().Parent()) root.field = above->GetComponentInParent<InputField>();
        VisitObject(canvas->GetSceneObject(), root, visitor);
    }
}

} // namespace

void UITree::Visit(runtime::Runtime& runtime, const Visitor& visitor) { VisitRoots(runtime, visitor); }

std::vector<UINode> UITree::Collect(runtime::Runtime& runtime) {
    std::vector<UINode> nodes;
    // Called every frame: the visitor inlined, not behind a std::function.
    VisitRoots(runtime, [&](const UINode& node) { nodes.push_back(node); });
    return nodes;
}

} // namespace platform::ui

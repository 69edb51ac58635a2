#include "platform/ui/UITree.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform::ui {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin());
    float y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax());
    float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void VisitObject(runtime::SceneObject& object, UINode node, const UITree::Visitor& visitor) {
    node.object = &object;
    node.rect = object.GetComponent<RectTransform>();
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsEnabled()) {
            node.alpha *= group->Alpha();
            node.interactable = node.interactable && group->Interactable();
            node.blocksRaycasts = node.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    for (const Button* button : object.GetComponents<Button>()) {
        if (button->IsEnabled()) node.disabledButton = button->Interactable() ? nullptr : button;
    }
    if (node.rect) {
        // Lays the object out before its children read its world matrix.
        node.rect->GetRect();
        auto* mask = object.GetComponent<RectMask>();
        if (mask && mask->IsEnabled()) {
            Rect own = node.rect->GetScreenRect();
            node.clipRect = node.clipped ? Intersect(node.clipRect, own) : own;
            node.clipped = true;
        }
    }
    visitor(node);
    node.depth += 1;
    // Indexed: a visitor may add children (they are visited too).
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        runtime::SceneObject& child = object.GetChild(i);
        if (child.ActiveSelf() && !child.IsPendingDestroy()) {
            VisitObject(child, node, visitor);
        }
    }
}

} // namespace

void UITree::Visit(runtime::Runtime& runtime, const Visitor& visitor) {
    for (Canvas* canvas : Canvas::RootCanvases(runtime)) {
        UINode root;
        root.canvas = canvas;
        VisitObject(canvas->GetSceneObject(), root, visitor);
    }
}

std::vector<UINode> UITree::Collect(runtime::Runtime& runtime) {
    std::vector<UINode> nodes;
    Visit(runtime, [&](const UINode& node) { nodes.push_back(node); });
    return nodes;
}

} // namespace platform::ui

/*
 * Hands scroll moves to the topmost drag area under the press point and follows the drag until it
 * ends. Route looks first for an area already dragging from that same press point and only then
 * asks At, so a running drag keeps its area even if something covers the point later. Move starts
 * or advances the drag and notifies listeners, while Update decides from the input state when it
 * is over.
 */
#include "platform/ui/DragArea.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITree.h"

#include <vector>

namespace platform::ui {

using runtime::Vector2;

DragArea* DragArea::At(runtime::Runtime& runtime, const EventSystem& events, Vector2 screenPoint) {
    std::vector<UINode> nodes = UITree::Collect(runtime);
    // Something drawn over an area from outside it covers the area at the point.
    size_t hitIndex = 0;
    bool hasHit = false;
    if (Graphic* hit = events.Raycast(screenPoint).target) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].object == &hit->GetSceneObject()) {
                hitIndex = i;
                hasHit = true;
            }
        }
    }
    DragArea* found = nullptr;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const UINode& node = nodes[i];
        if (!node.rect || !node.blocksRaycasts || (node.clipped && !node.clipRect.Contains(screenPoint)) ||
            !node.rect->ContainsScreenPoint(screenPoint)) {
            continue;
        }
        for (DragArea* area : node.object->GetComponents<DragArea>()) {
            if (!area->IsEnabled()) continue;
            // Nodes come parent first in draw order, so the run of deeper nodes after i is the
            // area's subtree and end is the first node past it. With the area at 4 and children at
            // 5 and 6, end is 7: a hit at 6 leaves the area reachable, a hit at 7 covers it.
            size_t end = i + 1;
            while (end < nodes.size() && nodes[end].depth > node.depth) ++end;
            if (hasHit && hitIndex >= end) continue;
            found = area; // later in draw order is on top
        }
    }
    return found;
}

bool DragArea::Route(runtime::Runtime& runtime, const EventSystem& events, Vector2 screenPoint, Vector2 delta) {
    // A drag under way keeps its area: every move of it arrives at its press point.
    for (const UINode& node : UITree::Collect(runtime)) {
        for (DragArea* area : node.object->GetComponents<DragArea>()) {
            if (area->dragging && area->current.pressPosition == screenPoint) {
                area->Move(screenPoint, delta);
                return true;
            }
        }
    }
    DragArea* area = At(runtime, events, screenPoint);
    if (!area) return false;
    area->Move(screenPoint, delta);
    return true;
}

// A first move pressed at (100, 200) with delta (0, -30) gives position (100, 230).
void DragArea::Move(Vector2 screenPoint, Vector2 delta) {
    if (!dragging) {
        dragging = true;
        current.pressPosition = screenPoint;
        current.position = screenPoint;
    }
    movedThisFrame = true;
    // The scroll delta is the finger's movement reversed.
    current.position = current.position - delta;
    onDrag.Invoke(current);
}

void DragArea::Update() {
    runtime::Input& input = GetRuntime().GetInput();
    if (input.PointerDownThisFrame()) pointerHeld = true;
    const bool released = input.PointerUpThisFrame();
    if (released) pointerHeld = false;
    // Without a held pointer, one Update with no move since the last ends the drag.
    if (dragging && (released || (!pointerHeld && !movedThisFrame))) End();
    movedThisFrame = false;
}

void DragArea::OnDisable() {
    dragging = false;
    pointerHeld = false;
    movedThisFrame = false;
}

void DragArea::End() {
    dragging = false;
    // The handler gets a copy, so a drag started meanwhile cannot alter the event it reads.
    PointerDragEvent ended = current;
    onEndDrag.Invoke(ended);
}

} // namespace platform::ui

/*
 * Chooses which scroll views a scroll at a screen point can move, and moves them. ChainAt walks
 * the collected UI nodes in draw order, keeps the views under the point, drops those covered by
 * something drawn later and returns the topmost with the views it is nested in. Scroll offers each
 * axis of the delta to that chain from the inside out. ScrollOne turns the delta into the
 * content's space and reports whether the content moved, which decides if the next view is tried.
 */
#include "platform/ui/ScrollDispatch.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UITree.h"

#include <cmath>

namespace platform::ui {

using runtime::Vector2;

namespace {

// Less than this is rounding, not a move.
constexpr float MOVE_EPSILON = 0.01f;

struct Candidate {
    ScrollView* view = nullptr;
    size_t index = 0;      // in draw order
    size_t subtreeEnd = 0; // one past its last descendant
};

bool TakesPart(const UINode& node, ScrollView& view, Vector2 screenPoint) {
    if (!view.IsEnabled() || !view.Content() || !node.blocksRaycasts)
        return false;
    if (node.clipped && !node.clipRect.Contains(screenPoint))
        return false;
    RectTransform* viewport = view.Viewport();
    return viewport && viewport->ContainsScreenPoint(screenPoint);
}

} // namespace

std::vector<ScrollView*> ScrollDispatch::ChainAt(runtime::Runtime& runtime, const EventSystem& events,
                                                 Vector2 screenPoint) {
    std::vector<UINode> nodes = UITree::Collect(runtime);
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (ScrollView* view : nodes[i].object->GetComponents<ScrollView>()) {
            if (!TakesPart(nodes[i], *view, screenPoint))
                continue;
            // Descendants follow their node with greater depths, so the subtree ends at the first
            // node no deeper: depths 1, 2, 3, 1 from index 0 give end 3.
            size_t end = i + 1;
            while (end < nodes.size() && nodes[end].depth > nodes[i].depth)
                ++end;
            candidates.push_back({view, i, end});
        }
    }
    if (candidates.empty())
        return {};

    // Something drawn over a view from outside it covers the view at the point.
    size_t target = 0;
    // Index 0 is a valid target, hence the separate flag.
    bool hasTarget = false;
    if (Graphic* hit = events.Raycast(screenPoint).target) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].object == &hit->GetSceneObject()) {
                target = i;
                hasTarget = true;
            }
        }
    }
    // For a view at index 2 with subtreeEnd 5, a target at 4 is inside its subtree, one at 6
    // covers it, and one at 1 lies behind.
    auto covered = [&](const Candidate& c) { return hasTarget && target >= c.subtreeEnd; };

    std::vector<ScrollView*> chain;
    const Candidate* inner = nullptr;
    // Backwards, so the uncovered view drawn last becomes the inner one; of the rest only those
    // whose index range holds it join. Two views on one object share an index, and both can join.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (covered(*it))
            continue;
        if (!inner) {
            inner = &*it;
            chain.push_back(it->view);
        } else if (it->index <= inner->index && inner->index < it->subtreeEnd) {
            chain.push_back(it->view);
        }
    }
    return chain;
}

ScrollView* ScrollDispatch::Scroll(runtime::Runtime& runtime, const EventSystem& events, Vector2 screenPoint,
                                   Vector2 delta) {
    std::vector<ScrollView*> chain = ChainAt(runtime, events, screenPoint);
    ScrollView* moved = nullptr;
    // Split by axis, so one diagonal delta can move an inner list sideways and an outer one
    // vertically.
    for (Vector2 part : {Vector2{delta.x, 0}, Vector2{0, delta.y}}) {
        if (part == Vector2{})
            continue;
        for (ScrollView* view : chain) {
            if (ScrollOne(*view, part)) {
                if (!moved)
                    moved = view;
                break;
            }
        }
    }
    return moved;
}

bool ScrollDispatch::ScrollOne(ScrollView& view, Vector2 delta) {
    RectTransform* content = view.Content();
    if (!content)
        return false;
    // The content's position lives in its parent's space.
    RectTransform* space = content->ParentRectTransform() ? content->ParentRectTransform() : view.Viewport();
    if (!space)
        return false;
    const runtime::Matrix2D& toCanvas = space->CanvasMatrix();
    if (std::fabs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c) < 1e-9f)
        return false; // collapsed
    // The content moves by -delta on the screen; canvas space is y up.
    Vector2 local = toCanvas.Inverse().TransformVector({-delta.x, delta.y});

    // ScrollBy moves only the axes that can scroll; the view moved when its content did.
    Vector2 before = content->AnchoredPosition();
    view.ScrollBy(local);
    Vector2 after = content->AnchoredPosition();
    return std::fabs(after.x - before.x) > MOVE_EPSILON || std::fabs(after.y - before.y) > MOVE_EPSILON;
}

} // namespace platform::ui

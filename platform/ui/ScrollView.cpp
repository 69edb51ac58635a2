/*
 * Moves a content rect behind a viewport and reports its position as a fraction of the hidden
 * length. ViewRect and ContentRect both measure in the viewport's local space and feed
 * NormalizedPosition; SetAxis runs the same formula backwards to place the content. ScrollBy moves
 * first and then uses both to pull an overshoot back. LateUpdate compares the content with the
 * state it last saw and fires the change event, so moves made outside this class are reported too.
 */
#include "platform/ui/ScrollView.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIVersion.h"

#include <algorithm>

namespace platform::ui {

using runtime::Vector2;

namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

RectTransform* ScrollView::Viewport() const {
    if (RectTransform* own = viewport.Get()) {
        return own;
    }
    return GetComponent<RectTransform>();
}

void ScrollView::SetViewport(RectTransform* newViewport) {
    viewport = newViewport;
    // The next LateUpdate then takes a new baseline and fires nothing for the swap.
    seen = false;
}

void ScrollView::SetContent(RectTransform* newContent) {
    content = newContent;
    seen = false;
}

Rect ScrollView::ViewRect() const {
    RectTransform* view = Viewport();
    return view ? view->GetRect() : Rect{};
}

Rect ScrollView::ContentRect() const {
    RectTransform* view = Viewport();
    RectTransform* inner = content.Get();
    if (!view || !inner) {
        return {};
    }
    // Goes through canvas space and back, so scale or rotation between content and viewport is
    // counted in.
    runtime::Matrix2D toView = view->CanvasMatrix().Inverse();
    auto corners = inner->GetWorldCorners();
    Vector2 first = toView.TransformPoint(corners[0]);
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (Vector2 corner : corners) {
        Vector2 p = toView.TransformPoint(corner);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vector2 ScrollView::NormalizedPosition() const {
    Rect view = ViewRect();
    Rect inner = ContentRect();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Axis(inner.Size(), axis) - Axis(view.Size(), axis);
        float offset = Axis(view.Min(), axis) - Axis(inner.Min(), axis);
        // View from -50 to 50, content from -250 to 50: hidden is 200, offset 200, value 1, the
        // top end. With nothing hidden there is no division; the value is 1 when the content
        // starts below the view's minimum, else 0.
        float value = hidden <= 0 ? (offset > 0 ? 1.0f : 0.0f) : offset / hidden;
        (axis == 0 ? result.x : result.y) = value;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    SetAxis(0, value.x);
    SetAxis(1, value.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) { SetAxis(0, value); }
void ScrollView::SetVerticalNormalizedPosition(float value) { SetAxis(1, value); }

void ScrollView::SetAxis(int axis, float value) {
    RectTransform* inner = content.Get();
    if (!inner || !Viewport()) {
        return;
    }
    Rect view = ViewRect();
    Rect bounds = ContentRect();
    float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    // For a view from -50 to 50 and content from -250 to 50, value 0.5 wants the minimum at -150,
    // a shift of 100.
    float targetMin = Axis(view.Min(), axis) - value * hidden;
    float shift = targetMin - Axis(bounds.Min(), axis);
    Vector2 position = inner->AnchoredPosition();
    (axis == 0 ? position.x : position.y) += shift;
    inner->SetAnchoredPosition(position);
}

void ScrollView::ScrollBy(Vector2 delta) {
    RectTransform* inner = content.Get();
    if (!inner) {
        return;
    }
    // An axis moves when it is on and the content is longer than the view there; a shorter
    // content has nowhere to go (it would slide off).
    bool movable[2];
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Axis(ContentRect().Size(), axis) - Axis(ViewRect().Size(), axis);
        movable[axis] = (axis == 0 ? horizontal : vertical) && hidden > 0;
    }
    Vector2 position = inner->AnchoredPosition();
    if (movable[0]) {
        position.x += delta.x;
    }
    if (movable[1]) {
        position.y += delta.y;
    }
    inner->SetAnchoredPosition(position);
    Vector2 normalized = NormalizedPosition();
    // From value 1 with 200 hidden, a further -20 gives offset 220 and value 1.1; SetAxis then
    // puts it back at 1.
    for (int axis = 0; axis < 2; ++axis) {
        float value = Axis(normalized, axis);
        if (movable[axis] && (value < 0 || value > 1)) {
            SetAxis(axis, std::clamp(value, 0.0f, 1.0f));
        }
    }
}

void ScrollView::LateUpdate() {
    RectTransform* inner = content.Get();
    if (!inner) {
        return;
    }
    Vector2 position = inner->AnchoredPosition();
    Rect bounds = ContentRect();
    // Content that grows in place counts as a change too, since its size alters the fraction.
    if (seen && position == seenPosition && bounds == seenContent) {
        return;
    }
    bool report = seen;
    seen = true;
    // Stored before the event, so a listener that moves the content is noticed in the next
    // LateUpdate.
    seenPosition = position;
    seenContent = bounds;
    if (report) {
        onValueChanged.Invoke(NormalizedPosition());
    }
}

} // namespace platform::ui

/*
 * Turns anchors, pivot, anchored position and size delta into a cached local rect and the scene
 * object's local position. Setters refresh, change their fields and call MarkDirty, which raises
 * the shared UI version and refreshes again. Refresh brings the parents up to date first and
 * leaves early when UpToDate finds nothing changed. A local position written directly on the
 * object is recognised by comparing it with the last one written here, and becomes the new
 * anchored position.
 */
#include "platform/ui/RectTransform.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/UIVersion.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

using runtime::Matrix2D;
using runtime::Vector2;

namespace {

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

Rect Bounds(const std::array<Vector2, 4>& corners) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace

RectTransform& RectTransform::Of(runtime::SceneObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    // This refresh takes in a local position written directly on the object while the old anchors
    // still hold; after the change the same position would give another anchored position.
    Refresh();
    anchorMin = value;
    MarkDirty();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Refresh();
    anchorMax = value;
    MarkDirty();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Refresh();
    anchorMin = min;
    anchorMax = max;
    MarkDirty();
}

void RectTransform::SetPivot(Vector2 value) {
    Refresh();
    pivot = value;
    MarkDirty();
}

Vector2 RectTransform::AnchoredPosition() const {
    Refresh();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Refresh();
    anchoredPosition = value;
    MarkDirty();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Refresh();
    sizeDelta = value;
    MarkDirty();
}

Vector2 RectTransform::OffsetMin() const {
    Refresh();
    return anchoredPosition - Scale(sizeDelta, pivot);
}

// Moves the lower-left corner and leaves the upper-right in place: the size shrinks by the shift
// and the pivot follows by its share. With pivot 0.5, position 0 and size delta 100 the minimum is
// -50; setting -30 gives an offset of 20, size delta 80 and position 10, so the maximum stays 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Refresh();
    Vector2 offset = value - (anchoredPosition - Scale(sizeDelta, pivot));
    sizeDelta = sizeDelta - offset;
    anchoredPosition = anchoredPosition + Scale(offset, Vector2{1 - pivot.x, 1 - pivot.y});
    MarkDirty();
}

Vector2 RectTransform::OffsetMax() const {
    Refresh();
    return anchoredPosition + Scale(sizeDelta, Vector2{1 - pivot.x, 1 - pivot.y});
}

// The mirror case: a positive offset grows the size, and the pivot moves by its own fraction,
// which keeps the lower-left corner still.
void RectTransform::SetOffsetMax(Vector2 value) {
    Refresh();
    Vector2 offset = value - (anchoredPosition + Scale(sizeDelta, Vector2{1 - pivot.x, 1 - pivot.y}));
    sizeDelta = sizeDelta + offset;
    anchoredPosition = anchoredPosition + Scale(offset, pivot);
    MarkDirty();
}

// Across a parent 1080 wide with anchors 0 and 1, a size of 1000 gives a size delta of -80; with
// equal anchors the size delta is the size itself.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Refresh();
    Vector2 parentSize = ParentRect().Size();
    if (axis == Axis::Horizontal) {
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    }
    MarkDirty();
}

void RectTransform::Stretch() {
    Refresh();
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
    MarkDirty();
}

const Rect& RectTransform::GetRect() const {
    Refresh();
    return rect;
}

std::array<Vector2, 4> RectTransform::GetLocalCorners() const {
    const Rect& r = GetRect();
    return {Vector2{r.XMin(), r.YMin()}, Vector2{r.XMin(), r.YMax()}, Vector2{r.XMax(), r.YMax()},
            Vector2{r.XMax(), r.YMin()}};
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix2D& m = CanvasMatrix();
    for (Vector2& c : corners) {
        c = m.TransformPoint(c);
    }
    return corners;
}

RectTransform* RectTransform::ParentRectTransform() const {
    runtime::SceneObject* parent = GetSceneObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* parent = ParentRectTransform()) {
        return parent->GetRect();
    }
    return CanvasSpace::CanvasRect();
}

Vector2 RectTransform::LocalPosition() const {
    Refresh();
    return GetSceneObject().LocalPosition();
}

void RectTransform::SetLocalPosition(Vector2 value) {
    Refresh();
    anchoredPosition = value - AnchorReference(ParentRect());
    MarkDirty();
}

const Matrix2D& RectTransform::CanvasMatrix() const {
    Refresh();
    return GetSceneObject().WorldMatrix();
}

Matrix2D RectTransform::ScreenMatrix() const { return CanvasSpace::ScreenFromCanvas() * CanvasMatrix(); }

Rect RectTransform::GetCanvasRect() const { return Bounds(GetWorldCorners()); }

Rect RectTransform::GetScreenRect() const { return CanvasSpace::ToScreen(GetCanvasRect()); }

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const Matrix2D& m = CanvasMatrix();
    // A collapsed object (scale 0, as a dialog box at the start of its show) covers nothing.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) {
        return false;
    }
    Vector2 local = m.Inverse().TransformPoint(CanvasSpace::FromScreen(screenPoint));
    return rect.Contains(local);
}

uint64_t RectTransform::LayoutVersion() const {
    Refresh();
    return layoutVersion;
}

void RectTransform::Awake() {
    UIVersion::Bump();
    Refresh();
}

void RectTransform::OnEnable() { UIVersion::Bump(); }
void RectTransform::OnDisable() { UIVersion::Bump(); }
void RectTransform::OnDestroy() { UIVersion::Bump(); }

void RectTransform::LateUpdate() {
    const runtime::SceneObject& object = GetSceneObject();
    const Matrix2D& world = CanvasMatrix();
    const runtime::SceneObject* parent = object.Parent();
    size_t sibling = object.GetSiblingIndex();
    // A parent's motion shows in the world matrix, so it is noticed here though this rect's own
    // fields stay the same.
    if (world != seenWorld || parent != seenParent || sibling != seenSiblingIndex) {
        seenWorld = world;
        seenParent = parent;
        seenSiblingIndex = sibling;
        UIVersion::Bump();
    }
}

void RectTransform::MarkDirty() {
    dirty = true;
    UIVersion::Bump();
    Refresh();
}

// Point in the parent's space that the anchored position is measured from: the pivot's fraction of
// the way between the anchors. With a parent from 0 to 1080, anchors 0 and 1 and pivot 0.25 it
// lies at 270.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vector2 anchor = anchorMin + Scale(anchorMax - anchorMin, pivot);
    return parentRect.Min() + Scale(parentRect.Size(), anchor);
}

bool RectTransform::UpToDate() const {
    // A move to another parent bumps no version: each rect above this one is checked for it too,
    // by pointer compares only, not the component look-ups of a full refresh.
    const uint64_t version = UIVersion::Current();
    for (const RectTransform* at = this;; at = at->cachedParent) {
        const runtime::SceneObject& object = at->GetSceneObject();
        // The parent object is compared before cachedParent is followed, so a rect moved to
        // another parent stops here.
        if (at->dirty || at->refreshedVersion != version || at->refreshedParentObject != object.Parent() ||
            (at->localPositionWritten && object.LocalPosition() != at->writtenLocalPosition)) {
            return false;
        }
        if (!at->cachedParent) return true;
        // A parent may have been recomputed after this rect; its layout version then differs from
        // the one used here.
        if (at->cachedParent->layoutVersion != at->cachedParentVersion) return false;
    }
}

void RectTransform::Refresh() const {
    if (UpToDate()) return;
    runtime::SceneObject& object = GetSceneObject();
    const RectTransform* parent = ParentRectTransform();
    // GetRect refreshes the parent, and so on upwards, so the parent's layoutVersion must be read
    // after it.
    Rect parentRect = parent ? parent->GetRect() : CanvasSpace::CanvasRect();
    uint64_t parentVersion = parent ? parent->layoutVersion : 0;

    // Someone moved the object itself (a tween, a helper): the anchored position follows.
    if (localPositionWritten && object.LocalPosition() != writtenLocalPosition) {
        // With the reference at 540 and the object moved to 600, the anchored position becomes 60.
        anchoredPosition = object.LocalPosition() - AnchorReference(parentRect);
        dirty = true;
        UIVersion::Bump();
    }
    // The version also rises for unrelated changes; then only the marks are renewed and the rect
    // stands.
    if (!dirty && parent == cachedParent && parentVersion == cachedParentVersion) {
        refreshedVersion = UIVersion::Current();
        refreshedParentObject = object.Parent();
        return;
    }

    Vector2 anchorSpan = Scale(parentRect.Size(), anchorMax - anchorMin);
    // A parent 1080 wide, anchors 0 and 1, size delta -80 and pivot 0.5 give width 1000 and x
    // -500.
    Vector2 size = anchorSpan + sizeDelta;
    Rect computed{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // A move that keeps size and pivot leaves layoutVersion alone, so it does not make the
    // children stale.
    if (computed != rect) {
        rect = computed;
        ++layoutVersion;
    }
    Vector2 local = AnchorReference(parentRect) + anchoredPosition;
    if (object.LocalPosition() != local) {
        object.SetLocalPosition(local);
    }
    // Kept for the next refresh: a different object position then means it was written elsewhere.
    writtenLocalPosition = local;
    localPositionWritten = true;
    cachedParent = parent;
    cachedParentVersion = parentVersion;
    dirty = false;
    // Read again here because the branch for a moved object may have raised the version.
    refreshedVersion = UIVersion::Current();
    refreshedParentObject = object.Parent();
}

} // namespace platform::ui

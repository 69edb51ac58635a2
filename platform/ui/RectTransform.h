#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Matrix2D.h"
#include "platform/runtime/Vector2.h"
#include "platform/ui/Rect.h"

#include <array>
#include <cstdint>

namespace platform::ui {

// The layout rectangle of a UI object, y up (see CanvasSpace). Anchors are fractions of the
// parent's rect; the pivot is a fraction of this rect; anchoredPosition is the pivot's offset
// from the anchor reference point; sizeDelta is the size minus the span of the anchors;
// offsetMin / offsetMax are the lower-left / upper-right corners relative to the anchors.
// The parent rect is the parent object's RectTransform rect, or the logical canvas
// (0, 0, 1080, 1920) in the parent's local space when the parent has none (or for a root).
// The object's local position follows: anchor reference + anchoredPosition. A local position
// written directly on the scene object (a tween, for instance) is read back into
// anchoredPosition. The rect is cached and recomputed only when this or a parent changed.
class RectTransform : public runtime::Component {
public:
    enum class Axis { Horizontal, Vertical };

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(runtime::SceneObject& object);

    runtime::Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(runtime::Vector2 value);
    runtime::Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(runtime::Vector2 value);
    void SetAnchors(runtime::Vector2 min, runtime::Vector2 max);
    runtime::Vector2 Pivot() const { return pivot; }
    void SetPivot(runtime::Vector2 value);
    runtime::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(runtime::Vector2 value);
    runtime::Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(runtime::Vector2 value);
    runtime::Vector2 OffsetMin() const;
    void SetOffsetMin(runtime::Vector2 value);
    runtime::Vector2 OffsetMax() const;
    void SetOffsetMax(runtime::Vector2 value);
    // Keeps the anchors and sets sizeDelta so that the rect has that size along the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors (0,0)-(1,1), zero offsets: fills the parent.
    void Stretch();

    // The rect in local space, relative to the pivot: x = -pivot.x * width, ...
    const Rect& GetRect() const;
    runtime::Vector2 Size() const { return GetRect().Size(); }
    // Local corners: bottom-left, top-left, top-right, bottom-right.
    std::array<runtime::Vector2, 4> GetLocalCorners() const;
    // The same corners in canvas space (through the object's world matrix).
    std::array<runtime::Vector2, 4> GetWorldCorners() const;
    // The parent's rect in the parent's local space.
    Rect ParentRect() const;
    // The parent object's RectTransform, or nullptr.
    RectTransform* ParentRectTransform() const;

    // The scene object's local position, kept in step with the layout.
    runtime::Vector2 LocalPosition() const;
    void SetLocalPosition(runtime::Vector2 value);

    // Local rect coordinates to canvas space (the object's world matrix).
    const runtime::Matrix2D& CanvasMatrix() const;
    // Local rect coordinates to screen space (y down).
    runtime::Matrix2D ScreenMatrix() const;
    // Bounds of the world corners, in canvas / screen space.
    Rect GetCanvasRect() const;
    Rect GetScreenRect() const;
    // Exact test (rotation and scale included) of a screen-space point against the rect.
    bool ContainsScreenPoint(runtime::Vector2 screenPoint) const;

    // Bumped every time the computed rect changes; children compare it to know they are stale.
    uint64_t LayoutVersion() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Notices transform, activity and order changes made directly on the scene object.
    void LateUpdate() override;

private:
    void MarkDirty();
    // Recomputes the rect and the local position when this or the parent changed.
    void Refresh() const;
    // Nothing this rect or any above it depends on changed since their last refresh.
    bool UpToDate() const;
    runtime::Vector2 AnchorReference(const Rect& parentRect) const;

    runtime::Vector2 anchorMin{0.5f, 0.5f};
    runtime::Vector2 anchorMax{0.5f, 0.5f};
    runtime::Vector2 pivot{0.5f, 0.5f};
    mutable runtime::Vector2 anchoredPosition;
    runtime::Vector2 sizeDelta{100, 100};

    mutable Rect rect;
    mutable bool dirty = true;
    mutable uint64_t layoutVersion = 1;
    mutable const RectTransform* cachedParent = nullptr;
    mutable uint64_t cachedParentVersion = 0;
    mutable runtime::Vector2 writtenLocalPosition;
    mutable bool localPositionWritten = false;
    // The UI version and parent object of the last full refresh: while neither changed here nor in
    // any rect above, the rect stands and the parents are not looked up again.
    mutable uint64_t refreshedVersion = 0;
    mutable const runtime::SceneObject* refreshedParentObject = nullptr;

    // What LateUpdate last saw of the scene object.
    runtime::Matrix2D seenWorld;
    const runtime::SceneObject* seenParent = nullptr;
    size_t seenSiblingIndex = 0;
};

} // namespace platform::ui

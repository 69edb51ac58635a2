#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"
#include "platform/ui/UIEvent.h"

namespace platform::runtime {
class Runtime;
}

namespace platform::ui {

class EventSystem;

// Where a drag began and where the finger is now, screen space (logical px, y down).
struct PointerDragEvent {
    runtime::Vector2 pressPosition;
    runtime::Vector2 position;
};

// An area that follows the primary pointer's drags itself instead of scrolling: OnDrag at every
// move with the press position and the current one, OnEndDrag once when the drag ends. Needs a
// RectTransform on its object.
//
// A drag reaches the area the way a scroll reaches a scroll view (see ScrollDispatch): the area
// is active and enabled, its rect contains the press point, no CanvasGroup above it turns
// raycasts off, no RectMask clips the point away and nothing drawn over it from outside its
// subtree takes the point; of several, the topmost. An area that takes a drag takes all of it:
// scroll views under it do not move. The drag ends at the pointer's release; one that came
// without a press (a mouse wheel, a script's scroll) ends at the first frame without a move.
// Deactivating the area drops its drag without OnEndDrag. Main thread.
class DragArea : public runtime::Component {
public:
    UIEvent<const PointerDragEvent&>& OnDrag() { return onDrag; }
    UIEvent<const PointerDragEvent&>& OnEndDrag() { return onEndDrag; }
    bool IsDragging() const { return dragging; }

    // The area a drag pressed at screenPoint would reach, or nullptr.
    static DragArea* At(runtime::Runtime& runtime, const EventSystem& events, runtime::Vector2 screenPoint);
    // The scroll path: a move of a drag pressed at screenPoint by a scroll delta (the finger's
    // movement reversed). True when an area took it.
    static bool Route(runtime::Runtime& runtime, const EventSystem& events, runtime::Vector2 screenPoint,
                      runtime::Vector2 delta);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Move(runtime::Vector2 screenPoint, runtime::Vector2 delta);
    void End();

    UIEvent<const PointerDragEvent&> onDrag;
    UIEvent<const PointerDragEvent&> onEndDrag;
    bool dragging = false;
    bool pointerHeld = false;
    bool movedThisFrame = false;
    PointerDragEvent current;
};

} // namespace platform::ui

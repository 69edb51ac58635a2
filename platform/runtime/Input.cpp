/*
 * Buffers input from any thread and hands it over once per frame. Queue methods only store under
 * the mutex; Deliver swaps the stored events out, publishes the per-frame flags, then calls the
 * handlers without the lock. Taps, scrolls and text keep their order, while back key and pointer
 * are kept as latest state.
 */
#include "platform/runtime/Input.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Log.h"

namespace platform::runtime {

void Input::QueueTap(Vector2 logicalPoint) {
    std::lock_guard lock(mutex);
    events.push_back({QueuedEvent::Kind::Tap, logicalPoint, {}, {}});
}

void Input::QueueScroll(Vector2 logicalPoint, Vector2 delta) {
    std::lock_guard lock(mutex);
    // A drag sends many small moves a frame: one pass over the UI for all of them.
    if (!events.empty()) {
        QueuedEvent& last = events.back();
        // Only the newest event can absorb a scroll, so a tap in between keeps its place. Deltas
        // (0, 3) and (0, 4) at one point become (0, 7).
        if (last.kind == QueuedEvent::Kind::Scroll && last.point == logicalPoint) {
            last.scrollDelta = last.scrollDelta + delta;
            return;
        }
    }
    events.push_back({QueuedEvent::Kind::Scroll, logicalPoint, delta, {}});
}

void Input::QueueBackKey() {
    std::lock_guard lock(mutex);
    // Several back keys before one delivery count as one.
    backQueued = true;
}

void Input::QueueText(TextInputEvent event) {
    std::lock_guard lock(mutex);
    events.push_back({QueuedEvent::Kind::Text, {}, {}, std::move(event)});
}

void Input::QueuePointerDown(Vector2 screenPoint) {
    std::lock_guard lock(mutex);
    // A second press before delivery replaces the first.
    pointerDownQueued = screenPoint;
}

void Input::QueuePointerUp(Vector2 screenPoint) {
    std::lock_guard lock(mutex);
    pointerUpQueued = screenPoint;
}

bool Input::HasPending() const {
    std::lock_guard lock(mutex);
    return !events.empty() || backQueued || pointerDownQueued || pointerUpQueued;
}

void Input::Deliver() {
    std::vector<QueuedEvent> frameEvents;
    {
        std::lock_guard lock(mutex);
        frameEvents.swap(events);
        // Each delivery overwrites these flags, even with nothing queued, which is what makes them
        // last a single frame.
        backReleased = backQueued;
        backQueued = false;
        pointerDown = pointerDownQueued.has_value();
        pointerUp = pointerUpQueued.has_value();
        if (pointerDownQueued) {
            pointerPosition = *pointerDownQueued;
        }
        // Applied after the press, so when both arrive in one frame the position is that of the
        // release.
        if (pointerUpQueued) {
            pointerPosition = *pointerUpQueued;
        }
        pointerDownQueued.reset();
        pointerUpQueued.reset();
    }
    // The lock is free by now, so a handler may queue more input; it waits for the next delivery.
    // The flags above are already current when handlers read them.
    for (const QueuedEvent& event : frameEvents) {
        switch (event.kind) {
        case QueuedEvent::Kind::Tap:
            if (tapHandler) {
                // Guarded one by one, so a throwing handler does not cost the remaining events
                // their delivery.
                Guard::Run("tap handler", [&] { tapHandler(event.point); });
            } else {
                Log::Debug("Tap dropped: no tap handler registered");
            }
            break;
        case QueuedEvent::Kind::Scroll:
            if (scrollHandler) {
                Guard::Run("scroll handler", [&] { scrollHandler(event.point, event.scrollDelta); });
            } else {
                Log::Debug("Scroll dropped: no scroll handler registered");
            }
            break;
        case QueuedEvent::Kind::Text:
            if (textHandler) {
                Guard::Run("text input handler", [&] { textHandler(event.text); });
            }
            break;
        }
    }
}

} // namespace platform::runtime

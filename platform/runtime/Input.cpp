#include "platform/runtime/Input.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Log.h"

namespace platform::runtime {

void Input::QueueTap(Vector2 logicalPoint) {
    std::lock_guard lock(mutex);
    pointerEvents.push_back({logicalPoint, std::nullopt});
}

void Input::QueueScroll(Vector2 logicalPoint, Vector2 delta) {
    std::lock_guard lock(mutex);
    // A drag sends many small moves a frame: one pass over the UI for all of them.
    if (!pointerEvents.empty()) {
        PointerEvent& last = pointerEvents.back();
        if (last.scrollDelta && last.point == logicalPoint) {
            *last.scrollDelta = *last.scrollDelta + delta;
            return;
        }
    }
    pointerEvents.push_back({logicalPoint, delta});
}

void Input::QueueBackKey() {
    std::lock_guard lock(mutex);
    backQueued = true;
}

void Input::QueueText(TextInputEvent event) {
    std::lock_guard lock(mutex);
    texts.push_back(std::move(event));
}

void Input::QueuePointerDown(Vector2 screenPoint) {
    std::lock_guard lock(mutex);
    pointerDownQueued = screenPoint;
}

void Input::QueuePointerUp(Vector2 screenPoint) {
    std::lock_guard lock(mutex);
    pointerUpQueued = screenPoint;
}

bool Input::HasPending() const {
    std::lock_guard lock(mutex);
    return !pointerEvents.empty() || !texts.empty() || backQueued || pointerDownQueued || pointerUpQueued;
}

void Input::Deliver() {
    std::vector<PointerEvent> framePointerEvents;
    std::vector<TextInputEvent> frameTexts;
    {
        std::lock_guard lock(mutex);
        framePointerEvents.swap(pointerEvents);
        frameTexts.swap(texts);
        backReleased = backQueued;
        backQueued = false;
        pointerDown = pointerDownQueued.has_value();
        pointerUp = pointerUpQueued.has_value();
        if (pointerDownQueued) {
            pointerPosition = *pointerDownQueued;
        }
        if (pointerUpQueued) {
            pointerPosition = *pointerUpQueued;
        }
        pointerDownQueued.reset();
        pointerUpQueued.reset();
    }
    for (const PointerEvent& event : framePointerEvents) {
        if (event.scrollDelta) {
            if (scrollHandler) {
                Guard::Run("scroll handler", [&] { scrollHandler(event.point, *event.scrollDelta); });
            } else {
                Log::Debug("Scroll dropped: no scroll handler registered");
            }
        } else if (tapHandler) {
            Guard::Run("tap handler", [&] { tapHandler(event.point); });
        } else {
            Log::Debug("Tap dropped: no tap handler registered");
        }
    }
    for (const auto& event : frameTexts) {
        if (textHandler) {
            Guard::Run("text input handler", [&] { textHandler(event); });
        }
    }
}

} // namespace platform::runtime

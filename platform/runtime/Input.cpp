#include "platform/runtime/Input.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Log.h"

namespace platform::runtime {

void Input::QueueTap(Vector2 logicalPoint) {
    std::lock_guard lock(mutex);
    taps.push_back(logicalPoint);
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
    return !taps.empty() || !texts.empty() || backQueued || pointerDownQueued || pointerUpQueued;
}

void Input::Deliver() {
    std::vector<Vector2> frameTaps;
    std::vector<TextInputEvent> frameTexts;
    {
        std::lock_guard lock(mutex);
        frameTaps.swap(taps);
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
    for (Vector2 point : frameTaps) {
        if (tapHandler) {
            Guard::Run("tap handler", [&] { tapHandler(point); });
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

#pragma once

#include "platform/runtime/Vector2.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform::runtime {

// One keyboard text event for the focused input field.
struct TextInputEvent {
    enum class Kind { Text, Backspace, Delete, Enter, Left, Right, Home, End, Tab, BackTab };
    Kind kind = Kind::Text;
    std::string text; // UTF-8, for Kind::Text
};

// Input queued by the window (or a test) and delivered in the frame's input stage, on the main
// thread, to the handlers the UI layer registers. Queueing is safe from any thread. Taps and
// scrolls are delivered in the order they were queued.
//
// A scroll delta is in logical px and says which way the view moves over the content: positive
// y shows content further down (a finger dragged upward, a wheel rolled toward the user),
// positive x content further right.
class Input {
public:
    using TapHandler = std::function<void(Vector2 logicalPoint)>;
    using ScrollHandler = std::function<void(Vector2 logicalPoint, Vector2 delta)>;
    using TextHandler = std::function<void(const TextInputEvent& event)>;

    void QueueTap(Vector2 logicalPoint);
    // Consecutive scrolls at one point add up into one.
    void QueueScroll(Vector2 logicalPoint, Vector2 delta);
    void QueueBackKey();
    void QueueText(TextInputEvent event);
    // Presses and releases of the primary pointer (the first touch), screen points like taps.
    // A press and a release queued in one frame are delivered in the same frame.
    void QueuePointerDown(Vector2 screenPoint);
    void QueuePointerUp(Vector2 screenPoint);

    void SetTapHandler(TapHandler handler) { tapHandler = std::move(handler); }
    void SetScrollHandler(ScrollHandler handler) { scrollHandler = std::move(handler); }
    void SetTextHandler(TextHandler handler) { textHandler = std::move(handler); }

    // True during the frame in which a back-key release was delivered.
    bool BackKeyReleasedThisFrame() const { return backReleased; }
    // True during the frame in which the primary pointer went down / up.
    bool PointerDownThisFrame() const { return pointerDown; }
    bool PointerUpThisFrame() const { return pointerUp; }
    // Where the primary pointer was last pressed or released.
    Vector2 PointerPosition() const { return pointerPosition; }
    bool HasPending() const;

private:
    friend class Runtime;

    // Taps, scrolls and keyboard text in one queue, so that text typed before a tap reaches the
    // field that had the focus then.
    struct QueuedEvent {
        enum class Kind { Tap, Scroll, Text };
        Kind kind = Kind::Tap;
        Vector2 point;
        Vector2 scrollDelta;
        TextInputEvent text;
    };

    void Deliver();

    mutable std::mutex mutex;
    std::vector<QueuedEvent> events;
    bool backQueued = false;
    bool backReleased = false;
    std::optional<Vector2> pointerDownQueued;
    std::optional<Vector2> pointerUpQueued;
    bool pointerDown = false;
    bool pointerUp = false;
    Vector2 pointerPosition;
    TapHandler tapHandler;
    ScrollHandler scrollHandler;
    TextHandler textHandler;
};

} // namespace platform::runtime

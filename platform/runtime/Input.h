#pragma once

#include "platform/runtime/Vector2.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform::runtime {

// One keyboard text event for the focused input field.
struct TextInputEvent {
    enum class Kind { Text, Backspace, Delete, Enter, Left, Right, Home, End };
    Kind kind = Kind::Text;
    std::string text; // UTF-8, for Kind::Text
};

// Input queued by the window (or a test) and delivered in the frame's input stage, on the main
// thread, to the handlers the UI layer registers. Queueing is safe from any thread.
class Input {
public:
    using TapHandler = std::function<void(Vector2 logicalPoint)>;
    using TextHandler = std::function<void(const TextInputEvent& event)>;

    void QueueTap(Vector2 logicalPoint);
    void QueueBackKey();
    void QueueText(TextInputEvent event);

    void SetTapHandler(TapHandler handler) { tapHandler = std::move(handler); }
    void SetTextHandler(TextHandler handler) { textHandler = std::move(handler); }

    // True during the frame in which a back-key release was delivered.
    bool BackKeyReleasedThisFrame() const { return backReleased; }
    bool HasPending() const;

private:
    friend class Runtime;

    void Deliver();

    mutable std::mutex mutex;
    std::vector<Vector2> taps;
    std::vector<TextInputEvent> texts;
    bool backQueued = false;
    bool backReleased = false;
    TapHandler tapHandler;
    TextHandler textHandler;
};

} // namespace platform::runtime

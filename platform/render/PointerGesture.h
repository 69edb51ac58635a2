#pragma once

#include <optional>

#include "platform/render/Point.h"

namespace platform::render {

// Tells a tap from a drag for the primary pointer, in logical points. A press that moves no
// further than DRAG_THRESHOLD from where it started before its release is a tap; once it goes
// further it is a drag, every later move scrolls, and its release taps nothing.
class PointerGesture {
public:
    static constexpr float DRAG_THRESHOLD = 24.0f;

    // A scroll of a drag: at the press point (the drag stays with the view it began on), by a
    // delta in the scroll convention (positive y shows content further down, so the finger's
    // movement reversed).
    struct Scroll {
        Point point;
        Point delta;
    };

    void Press(Point logical);
    // While pressed: nothing until the drag starts, then the scroll for this move. The first
    // scroll covers the whole way from the press, so the content stays under the pointer.
    std::optional<Scroll> Move(Point logical);
    // The release taps, or ends the drag with what was left of its movement (a release far from
    // its press is a drag even without a move between). A release with no press seen (the press
    // went to another window) is a tap, as it always was.
    struct Released {
        bool tap = false;
        std::optional<Scroll> scroll;
    };
    Released Release(Point logical);

    bool Pressed() const { return pressed; }
    bool Dragging() const { return dragging; }

private:
    bool pressed = false;
    bool dragging = false;
    Point pressPoint;
    Point lastPoint;
};

} // namespace platform::render

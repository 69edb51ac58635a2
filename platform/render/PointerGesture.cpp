/*
 * Follows one pointer from press to release and reports either a tap or the scroll steps of a
 * drag. Release runs its point through Move first, so both share one threshold test.
 */
#include "platform/render/PointerGesture.h"

namespace platform::render {

void PointerGesture::Press(Point logical) {
    pressed = true;
    dragging = false;
    pressPoint = logical;
    lastPoint = logical;
}

std::optional<PointerGesture::Scroll> PointerGesture::Move(Point logical) {
    if (!pressed)
        return std::nullopt;
    if (!dragging) {
        float dx = logical.x - pressPoint.x;
        float dy = logical.y - pressPoint.y;
        // Compares squares, which saves a root; a distance of exactly 24 still counts as a tap.
        if (dx * dx + dy * dy <= DRAG_THRESHOLD * DRAG_THRESHOLD)
            return std::nullopt;
        dragging = true;
    }
    // Previous minus current: a finger going from y 500 up to 470 scrolls by +30.
    Point delta{lastPoint.x - logical.x, lastPoint.y - logical.y};
    lastPoint = logical;
    if (delta == Point{})
        return std::nullopt;
    return Scroll{pressPoint, delta};
}

PointerGesture::Released PointerGesture::Release(Point logical) {
    Released released;
    // Has to come before dragging is read, since this last movement may itself start the drag.
    released.scroll = Move(logical);
    released.tap = !dragging;
    pressed = false;
    dragging = false;
    return released;
}

} // namespace platform::render

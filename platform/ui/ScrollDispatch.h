#pragma once

#include "platform/runtime/Vector2.h"

#include <vector>

namespace platform::runtime {
class Runtime;
}

namespace platform::ui {

class EventSystem;
class ScrollView;

// Where a scroll at a screen point goes (points and deltas in screen space, logical px).
//
// The delta says which way the view moves over the content, as on a phone: positive y shows
// content further down (the finger dragged upward, the wheel rolled toward the user), positive
// x content further right. So the content itself moves by -delta on the screen.
//
// A scroll view takes part when it is enabled on an active object, its viewport contains the
// point, no CanvasGroup above it turns raycasts off, every RectMask above it lets the point
// through, and the topmost raycast target at the point is not drawn over it from outside its
// subtree (a dialog over a list keeps the list still). Of those, the topmost one and the ones it
// is nested in form the chain, innermost first.
//
// Each axis of the delta goes to the innermost view of the chain that can move along it (the
// axis on, the content longer than the viewport, not yet at that end); an outer view gets it
// only when the inner ones cannot move that way.
class ScrollDispatch {
public:
    static std::vector<ScrollView*> ChainAt(runtime::Runtime& runtime, const EventSystem& events,
                                            runtime::Vector2 screenPoint);
    // Returns the innermost view that moved, or nullptr when none could.
    static ScrollView* Scroll(runtime::Runtime& runtime, const EventSystem& events,
                              runtime::Vector2 screenPoint, runtime::Vector2 delta);
    // Moves one view by a screen delta on the axes it can scroll; true when its content moved.
    static bool ScrollOne(ScrollView& view, runtime::Vector2 delta);
};

} // namespace platform::ui

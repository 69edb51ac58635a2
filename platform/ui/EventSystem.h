#pragma once

#include "platform/runtime/Input.h"
#include "platform/runtime/Vector2.h"

namespace platform::runtime {
class Runtime;
class SceneObject;
}

namespace platform::ui {

class Graphic;
class ScrollView;
class Selectable;

// Taps, scrolls and keyboard text for the UI. Installs itself as the runtime's tap, scroll and
// text handler (and removes them when destroyed); one per runtime. Points are in screen space (y down).
//
// A tap goes to the topmost raycast target under the point: the last, in draw order, active
// Graphic with RaycastTarget() whose rect contains the point, not under a CanvasGroup with
// blocksRaycasts false and inside every RectMask above it. The nearest enabled Selectable on
// that target's object or above it is tapped when it is tappable (interactable, its groups
// interactable); otherwise the tap ends there. A target under no Selectable, or no target at all, taps nothing. Every tap that
// reaches no InputField ends the focused field's edit. Scrolls go to the DragArea a drag began
// on, else where ScrollDispatch says.
class EventSystem {
public:
    explicit EventSystem(runtime::Runtime& runtime);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    struct Hit {
        Graphic* target = nullptr;          // topmost raycast target, or nullptr
        Selectable* selectable = nullptr;   // the Selectable it belongs to, tappable or not
    };
    Hit Raycast(runtime::Vector2 screenPoint) const;
    // What a tap at the point would reach: a tappable Selectable, or nullptr.
    Selectable* SelectableAt(runtime::Vector2 screenPoint) const;

    // The tap path (what the runtime's input stage calls); returns what was tapped.
    Selectable* Tap(runtime::Vector2 screenPoint);
    // The scroll path (see ScrollDispatch for the delta's sign); returns the innermost view moved.
    ScrollView* Scroll(runtime::Vector2 screenPoint, runtime::Vector2 delta);
    // To the focused input field.
    void HandleText(const runtime::TextInputEvent& event);

    // An input field is focused: the window should take text input / show the keyboard.
    static bool KeyboardRequested();

private:
    runtime::Runtime& runtime;
};

} // namespace platform::ui

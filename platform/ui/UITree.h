#pragma once

#include "platform/ui/Rect.h"

#include <functional>
#include <vector>

namespace platform::runtime {
class Runtime;
class SceneObject;
}

namespace platform::ui {

class Button;
class Canvas;
class InputField;
class RectTransform;

// One active object of a UI tree as drawing and hit testing see it.
struct UINode {
    runtime::SceneObject* object = nullptr;
    RectTransform* rect = nullptr;   // nullptr for an object without one (drawn as nothing)
    const Canvas* canvas = nullptr;  // the root canvas it belongs to
    int depth = 0;                   // 0 for the canvas object
    float alpha = 1;                 // product of the CanvasGroup alphas from the canvas down
    bool interactable = true;        // every CanvasGroup on the way is interactable
    bool blocksRaycasts = true;      // no CanvasGroup on the way turns raycasts off
    bool clipped = false;            // a RectMask above (or on) it clips to clipRect
    Rect clipRect;                   // screen space
    // The nearest enabled button on the way (on it or above it) when that button's own
    // interactable flag is off: the object and what lies under it show the DisabledLook.
    const Button* disabledButton = nullptr;
    // The nearest input field on the object or above it: its text shows as typed, with a caret.
    const InputField* field = nullptr;
};

// Walks the root canvases back to front (Canvas::RootCanvases), each depth-first, parents
// before children and earlier siblings before later ones: the draw order. Inactive objects and
// their subtrees are skipped.
class UITree {
public:
    using Visitor = std::function<void(const UINode& node)>;

    static void Visit(runtime::Runtime& runtime, const Visitor& visitor);
    static std::vector<UINode> Collect(runtime::Runtime& runtime);
};

} // namespace platform::ui

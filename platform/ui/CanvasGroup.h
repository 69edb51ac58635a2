#pragma once

#include "platform/runtime/Component.h"

namespace platform::ui {

// A group over its object and everything below it. alpha multiplies the alpha of everything
// drawn in the group (groups inside groups multiply). interactable false makes every Selectable
// in the group untappable. blocksRaycasts false makes the whole subtree invisible to taps (its
// graphics neither receive nor stop them); true leaves the subtree's raycast targets working,
// so the group's images stop taps to whatever lies beneath them.
class CanvasGroup : public runtime::Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);

    // The object's CanvasGroup, added when it has none.
    static CanvasGroup& Of(runtime::SceneObject& object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace platform::ui

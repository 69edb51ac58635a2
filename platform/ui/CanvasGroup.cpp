/*
 * Stores a group's settings and bumps UIVersion when they are set; only SetAlpha skips the bump
 * for an unchanged value.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/UIVersion.h"

namespace platform::ui {

void CanvasGroup::SetAlpha(float value) {
    if (alpha == value) {
        return;
    }
    alpha = value;
    UIVersion::Bump();
}

void CanvasGroup::SetInteractable(bool value) {
    interactable = value;
    UIVersion::Bump();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    blocksRaycasts = value;
    UIVersion::Bump();
}

// Adds a group only when none is found, so repeated calls share one.
CanvasGroup& CanvasGroup::Of(runtime::SceneObject& object) {
    if (auto* existing = object.GetComponent<CanvasGroup>()) {
        return *existing;
    }
    return object.AddComponent<CanvasGroup>();
}

} // namespace platform::ui

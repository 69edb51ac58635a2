/*
 * Combines a component's own flag with the canvas groups on its object and its ancestors to decide
 * whether a tap may reach it.
 */
#include "platform/ui/Selectable.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIVersion.h"

namespace platform::ui {

void Selectable::SetInteractable(bool value) {
    if (interactable == value) {
        return;
    }
    interactable = value;
    UIVersion::Bump();
}

bool Selectable::IsInteractable() const {
    if (!interactable) {
        return false;
    }
    // The walk starts at the component's own object, so a group sitting beside it blocks it too; a
    // disabled group blocks nothing.
    for (const runtime::SceneObject* at = &GetSceneObject(); at; at = at->Parent()) {
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (group->IsEnabled() && !group->Interactable()) {
                return false;
            }
        }
    }
    return true;
}

bool Selectable::IsTappable() const { return IsActiveAndEnabled() && IsInteractable(); }

} // namespace platform::ui

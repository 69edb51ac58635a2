#pragma once

#include "platform/runtime/Component.h"

namespace platform::ui {

// Base of what a tap can reach: buttons, toggles, input fields. Tappable = active and enabled,
// interactable itself, and every CanvasGroup above it interactable.
class Selectable : public runtime::Component {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Own flag and the CanvasGroups above.
    bool IsInteractable() const;
    bool IsTappable() const;

    // A tap that the EventSystem routed here (only when tappable).
    virtual void OnTap() = 0;

private:
    bool interactable = true;
};

} // namespace platform::ui

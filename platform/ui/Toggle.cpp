/*
 * Keeps a switch's state, its checkmark and its group in step. Taps and both setters end in Apply,
 * which does nothing when the value is unchanged.
 */
#include "platform/ui/Toggle.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIVersion.h"

namespace platform::ui {

Toggle::~Toggle() {
    if (ToggleGroup* g = group.Get()) {
        g->Leave(*this);
    }
}

void Toggle::SetIsOn(bool value) { Apply(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Apply(value, false); }

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.Get()) {
        old->Leave(*this);
    }
    group = newGroup;
    if (newGroup) {
        newGroup->Join(*this);
        // A toggle that joins while on wins over the member that was on before.
        if (isOn) {
            newGroup->TurnOthersOff(*this);
        }
    }
}

void Toggle::SetCheckmark(runtime::SceneObject* mark) {
    checkmark = mark;
    if (mark) {
        mark->SetActive(isOn);
    }
    UIVersion::Bump();
}

void Toggle::OnTap() {
    ToggleGroup* g = group.Get();
    if (isOn && g && !g->AllowSwitchOff()) {
        return;
    }
    SetIsOn(!isOn);
}

// The order matters: own state and checkmark first, then the group, then the listeners, which thus
// find the others already off. The others go off through SetIsOn, so they notify even when this
// one was set without notify.
void Toggle::Apply(bool value, bool notify) {
    if (isOn == value) {
        return;
    }
    isOn = value;
    if (runtime::SceneObject* mark = checkmark.Get()) {
        mark->SetActive(value);
    }
    UIVersion::Bump();
    if (value) {
        if (ToggleGroup* g = group.Get()) {
            g->TurnOthersOff(*this);
        }
    }
    if (notify) {
        onValueChanged.Invoke(value);
    }
}

} // namespace platform::ui

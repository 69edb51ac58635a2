#pragma once

#include "platform/runtime/Handle.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform::ui {

class ToggleGroup;

// An on/off switch; a tap flips it. In a group, turning one on turns the others off. The
// optional checkmark object is active exactly while the toggle is on.
class Toggle : public Selectable {
public:
    ~Toggle() override;

    bool IsOn() const { return isOn; }
    // Fires OnValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    UIEvent<bool>& OnValueChanged() { return onValueChanged; }

    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* newGroup);
    void SetCheckmark(runtime::SceneObject* checkmark);

    void OnTap() override;

private:
    void Apply(bool value, bool notify);

    bool isOn = false;
    UIEvent<bool> onValueChanged;
    runtime::Handle<ToggleGroup> group;
    runtime::Handle<runtime::SceneObject> checkmark;
};

} // namespace platform::ui

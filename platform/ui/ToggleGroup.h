#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <vector>

namespace platform::ui {

class Toggle;

// At most one toggle of the group is on; with allowSwitchOff false a tap on the one that is on
// keeps it on.
class ToggleGroup : public runtime::Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
    // The members, in the order they joined (destroyed ones left out).
    std::vector<Toggle*> Toggles() const;
    Toggle* FirstActiveToggle() const;

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void TurnOthersOff(Toggle& on);

    bool allowSwitchOff = false;
    std::vector<runtime::Handle<Toggle>> toggles;
};

} // namespace platform::ui

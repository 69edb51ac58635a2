#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/UIEvent.h"

#include <map>
#include <string>

namespace points {

// A scene object's animation states driven by named boolean parameters and triggers. The
// states themselves are scene data: the builder listens to the changes and plays its tweens.
class AnimationStateMachine : public platform::runtime::Component {
public:
    // Notifies only on a change.
    void SetBool(const std::string& name, bool value);
    // False for a parameter never set.
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    int TriggerCount(const std::string& name) const;

    platform::ui::UIEvent<const std::string&, bool>& OnBoolChanged() { return onBoolChanged; }
    platform::ui::UIEvent<const std::string&>& OnTrigger() { return onTrigger; }

private:
    std::map<std::string, bool> bools;
    std::map<std::string, int> triggers;
    platform::ui::UIEvent<const std::string&, bool> onBoolChanged;
    platform::ui::UIEvent<const std::string&> onTrigger;
};

} // namespace points

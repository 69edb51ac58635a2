#pragma once

#include <string>

namespace foundation {

// A navigation rule of one panel: the hub hands it the state word of every active graph node
// whose first name part equals PanelName.
class IGraphStateRule {
public:
    virtual ~IGraphStateRule() = default;

    // First part of the node names this rule handles; set by the rule's own Init.
    std::string PanelName;

    // Takes the panel's pod from the pod provider and sets PanelName.
    virtual void Init() = 0;
    // Sets the pod's state when graphState is exactly a member name of the rule's
    // state enumeration; any other word is ignored.
    virtual void SetState(const std::string& graphState) = 0;
};

} // namespace foundation

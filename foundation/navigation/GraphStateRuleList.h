#pragma once

#include "foundation/navigation/IGraphStateRule.h"
#include "platform/rx/Disposable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::graph {
class GraphController;
}

namespace foundation {

// The navigation rules of one scene in registration order, and the reading of node names that
// both scenes' navigation controllers share: "Panel/StateWord[/parts only the graph reads]".
class GraphStateRuleList {
public:
    void Add(std::unique_ptr<IGraphStateRule> rule);
    // Init on every rule, in registration order.
    void InitAll();

    // Hands state to the first rule whose PanelName equals name exactly; no such rule: nothing.
    void CheckGraphNameAndSetState(std::string_view name, const std::string& state) const;
    // A name without "/" carries no state word and asks no rule.
    void HandleNodeName(std::string_view nodeName) const;
    // Every node the graph activates from now on (and the active one, if any) goes to
    // HandleNodeName; the caller ties the subscription to its own lifetime.
    platform::rx::Disposable Follow(const platform::graph::GraphController& graphController) const;

    const std::vector<std::unique_ptr<IGraphStateRule>>& Rules() const { return rules; }

private:
    std::vector<std::unique_ptr<IGraphStateRule>> rules;
};

} // namespace foundation

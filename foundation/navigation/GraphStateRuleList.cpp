/*
 * Turns the names of activated graph nodes into state changes on panel rules. Follow subscribes to
 * the graph's active node, HandleNodeName splits the name, and CheckGraphNameAndSetState picks the
 * rule. InitAll has to run before names arrive, because a rule's PanelName is set by its own Init.
 */
#include "foundation/navigation/GraphStateRuleList.h"

#include "platform/graph/GraphController.h"
#include "platform/runtime/Log.h"

namespace foundation {

void GraphStateRuleList::Add(std::unique_ptr<IGraphStateRule> rule) {
    if (!rule) {
        platform::runtime::Log::Error("GraphStateRuleList: a null navigation rule was not registered");
        return;
    }
    rules.push_back(std::move(rule));
}

void GraphStateRuleList::InitAll() {
    for (const auto& rule : rules) {
        rule->Init();
    }
}

void GraphStateRuleList::CheckGraphNameAndSetState(std::string_view name, const std::string& state) const {
    for (const auto& rule : rules) {
        if (rule->PanelName == name) {
            rule->SetState(state);
            return;
        }
    }
}

void GraphStateRuleList::HandleNodeName(std::string_view nodeName) const {
    const auto firstSlash = nodeName.find('/');
    if (firstSlash == std::string_view::npos) {
        return;
    }
    const std::string_view panelName = nodeName.substr(0, firstSlash);
    std::string_view stateWord = nodeName.substr(firstSlash + 1);
    // Cuts at the next slash, or keeps everything when there is none: "Home/Main/Left" gives panel
    // "Home" and word "Main", and "Home/" gives an empty word.
    stateWord = stateWord.substr(0, stateWord.find('/'));
    CheckGraphNameAndSetState(panelName, std::string(stateWord));
}

platform::rx::Disposable
GraphStateRuleList::Follow(const platform::graph::GraphController& graphController) const {
    // The handler holds a bare this, so the list must outlive the subscription. A null node,
    // meaning none is active, is skipped.
    return graphController.ActiveNodeProperty().Subscribe([this](const platform::graph::GraphNode* node) {
        if (node) {
            HandleNodeName(node->Name());
        }
    });
}

} // namespace foundation

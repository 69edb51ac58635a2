#pragma once

#include "foundation/navigation/GraphStateRuleList.h"
#include "foundation/navigation/IGraphStateRule.h"
#include "foundation/providers/SceneSingleton.h"
#include "platform/graph/GraphController.h"
#include "platform/runtime/Handle.h"
#include "platform/ui/Button.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace foundation {

// The home scene's navigation hub: features move the navigation graph by node name through it,
// and every node the graph activates sets the state of the named panel's pod through that
// panel's rule. Foundation knows no panel: the scene's builder supplies the rule list.
class HomeGraphStateController : public SceneSingleton<HomeGraphStateController> {
public:
    using RuleListFactory = std::function<std::vector<std::unique_ptr<IGraphStateRule>>()>;

    // Scene settings, given by the scene's builder before the first frame.
    void SetGraphController(platform::graph::GraphController& controller) { graphController = &controller; }
    void SetExitEventButton(platform::ui::Button& button) { exitEventButton = &button; }
    // Makes the rules, in registration order, when the hub first runs.
    void SetRuleListFactory(RuleListFactory factory) { ruleListFactory = std::move(factory); }

    void GotoNodeByName(const std::string& name);
    // Clicks the exit-event button, so the graph leaves the active node by its exit link.
    void ExitCurrentNodeWithExitEvent();
    void CheckGraphNameAndSetState(const std::string& name, const std::string& state);

    const GraphStateRuleList& GraphStateRule() const { return graphStateRule; }

protected:
    void Start() override;

private:
    void Init();

    platform::runtime::Handle<platform::ui::Button> exitEventButton;
    platform::runtime::Handle<platform::graph::GraphController> graphController;
    GraphStateRuleList graphStateRule;
    RuleListFactory ruleListFactory;
};

} // namespace foundation

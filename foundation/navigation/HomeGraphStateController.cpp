/*
 * Connects the scene's navigation graph to the panel rules and lets features move the graph by
 * node name or by its exit button. Start builds the rules, initialises them and then subscribes to
 * the graph. The builder's settings must therefore be in place before Start, since the factory is
 * read only there.
 */
#include "foundation/navigation/HomeGraphStateController.h"

#include "platform/runtime/Log.h"

namespace foundation {

void HomeGraphStateController::GotoNodeByName(const std::string& name) {
    if (!graphController) {
        platform::runtime::Log::Error("HomeGraphStateController: no navigation graph to go to \"" + name +
                                      "\"");
        return;
    }
    graphController->GoToNodeByName(name);
}

void HomeGraphStateController::ExitCurrentNodeWithExitEvent() {
    if (!exitEventButton) {
        platform::runtime::Log::Warning("HomeGraphStateController: no exit-event button to press");
        return;
    }
    exitEventButton->Invoke();
}

void HomeGraphStateController::CheckGraphNameAndSetState(const std::string& name, const std::string& state) {
    graphStateRule.CheckGraphNameAndSetState(name, state);
}

void HomeGraphStateController::Start() {
    Init();
}

void HomeGraphStateController::Init() {
    if (ruleListFactory) {
        for (auto& rule : ruleListFactory()) {
            graphStateRule.Add(std::move(rule));
        }
    } else {
        platform::runtime::Log::Error(
            "HomeGraphStateController: no navigation rules were given; node names set no panel state");
    }
    // Comes before Follow, which reports an already active node too; without PanelName set, no
    // rule would match that first node.
    graphStateRule.InitAll();
    if (!graphController) {
        platform::runtime::Log::Error("HomeGraphStateController: no navigation graph to follow");
        return;
    }
    // Tied to this component because the subscription points into graphStateRule, a member that
    // goes with it.
    graphStateRule.Follow(*graphController.Get()).AddTo(*this);
}

} // namespace foundation

/*
 * Connects the login scene's navigation graph to the rule that updates LoginPod. The graph and the
 * first enabling may come in either order; whichever comes second starts the following through
 * FollowGraph.
 */
#include "accounts/signin/LoginGraphStateController.h"

#include "accounts/signin/LoginGraphRule.h"
#include "platform/runtime/Log.h"

#include <memory>

namespace accounts {

void LoginGraphStateController::SetGraphController(platform::graph::GraphController& controller) {
    graphController = &controller;
    if (initialised) {
        FollowGraph();
    }
}

void LoginGraphStateController::GotoNodeByName(const std::string& name) {
    if (!graphController) {
        platform::runtime::Log::Error("LoginGraphStateController: no navigation graph to go to \"" + name +
                                      "\"");
        return;
    }
    graphController->GoToNodeByName(name);
}

void LoginGraphStateController::ExitCurrentNodeWithExitEvent() {
    if (!exitEventButton) {
        platform::runtime::Log::Warning("LoginGraphStateController: no exit-event button to press");
        return;
    }
    exitEventButton->Invoke();
}

void LoginGraphStateController::OnEnable() {
    // Later enablings skip Init, so the rule is added only once.
    if (!initialised) {
        initialised = true;
        Init();
    }
}

void LoginGraphStateController::Init() {
    graphStatePod = std::make_unique<LoginGraphStatePod>();
    graphStateRule.Add(std::make_unique<LoginGraphRule>());
    // Needs the rule added first and must come before FollowGraph, since the rule ignores words
    // until it has its pod.
    graphStateRule.InitAll();
    if (graphController) {
        FollowGraph();
    }
}

void LoginGraphStateController::FollowGraph() {
    // Drops the earlier subscription, so a second graph replaces the first.
    graphSubscription.Dispose();
    graphSubscription = graphStateRule.Follow(*graphController.Get());
    graphSubscription.AddTo(*this);
}

} // namespace accounts

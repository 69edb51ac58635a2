#pragma once

#include "accounts/signin/LoginGraphStatePod.h"
#include "foundation/navigation/GraphStateRuleList.h"
#include "foundation/providers/SceneSingleton.h"
#include "platform/graph/GraphController.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/Button.h"

#include <memory>
#include <string>

namespace accounts {

// The login scene's navigation controller, the twin of the home scene's hub with the single rule
// "Login": the login views move the graph by node name, and every node the graph activates sets
// LoginPod's state.
class LoginGraphStateController : public foundation::SceneSingleton<LoginGraphStateController> {
public:
    // Scene settings, given by the scene's builder. The controller initialises when first enabled,
    // which may be before its builder gives it the graph; it follows the graph from then on.
    void SetGraphController(platform::graph::GraphController& controller);
    void SetExitEventButton(platform::ui::Button& button) { exitEventButton = &button; }

    void GotoNodeByName(const std::string& name);
    // Clicks the exit-event button, so the graph leaves the active node by its exit link.
    void ExitCurrentNodeWithExitEvent();

    const foundation::GraphStateRuleList& GraphStateRule() const { return graphStateRule; }

protected:
    void OnEnable() override;

private:
    void Init();
    void FollowGraph();

    platform::runtime::Handle<platform::ui::Button> exitEventButton;
    platform::runtime::Handle<platform::graph::GraphController> graphController;
    foundation::GraphStateRuleList graphStateRule;
    std::unique_ptr<LoginGraphStatePod> graphStatePod;
    platform::rx::Disposable graphSubscription;
    bool initialised = false;
};

} // namespace accounts

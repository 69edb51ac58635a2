/*
 * Checks how node names given to the login graph controller turn into the login state held by the
 * pod. The test puts a graph and the controller on one object, listens to the pod's state and then
 * walks a table of names in order. After each move it reads the state back, and at the end it
 * compares the whole list of notifications, so a repeated notification for an unchanged state
 * would also fail.
 */
#include "tests/foundation/FoundationFixture.h"

#include "accounts/signin/LoginGraphStateController.h"
#include "accounts/signin/LoginPod.h"
#include "foundation/providers/PodProvider.h"
#include "platform/graph/GraphController.h"

#include <string>
#include <vector>

using accounts::LoginGraphStateController;
using accounts::LoginState;
using platform::graph::GraphController;

namespace {

class LoginGraphStateControllerTest : public RuntimeFixture {};

// The controller is enabled (and initialised) when added, before its builder hands it the graph.
TEST_F(LoginGraphStateControllerTest, NodeNamesSetTheLoginStateThroughTheSingleRule) {
    auto& object = runtime.CreateObject("LoginNavigation");
    auto& graph = object.AddComponent<GraphController>();
    auto& controller = object.AddComponent<LoginGraphStateController>();
    controller.SetGraphController(graph);
    ASSERT_EQ(controller.GraphStateRule().Rules().size(), 1u);
    EXPECT_EQ(controller.GraphStateRule().Rules()[0]->PanelName, "Login");

    auto& pod = foundation::PodProvider::Instance().Get<accounts::LoginPod>();
    std::vector<LoginState> heard;
    pod.state.Subscribe([&](LoginState state) { heard.push_back(state); }).AddTo(object);

    struct Step {
        const char* node;
        LoginState state;
    };
    // The rows depend on their order, since a name without a match keeps the state left by the row
    // before. After "Login/ForgotPassword" the next four names keep ForgotPassword:
    // "Login/selectbot" differs from a known name in case alone, and "Home/Login" ends in a known
    // name under another parent.
    const Step steps[] = {
        {"Login/ForgotPassword", LoginState::ForgotPassword},
        {"Login/About", LoginState::ForgotPassword},
        {"Login/selectbot", LoginState::ForgotPassword},
        {"Login", LoginState::ForgotPassword},
        {"Home/Login", LoginState::ForgotPassword},
        {"Login/SelectBot/Facebook", LoginState::SelectBot},
        {"Login/SelectBot", LoginState::SelectBot},
        {"Login/Login", LoginState::Login},
    };
    for (const Step& step : steps) {
        graph.GetGraph().AddNode(step.node);
        controller.GotoNodeByName(step.node);
        // Requires the move itself to succeed, so an unchanged state below means the name was
        // ignored and not that the graph stayed where it was.
        ASSERT_EQ(graph.ActiveNode()->Name(), step.node);
        EXPECT_EQ(pod.state.Value(), step.state) << step.node;
    }
    // The held value at subscription, then one notification per change.
    EXPECT_EQ(heard, (std::vector<LoginState>{LoginState::Login, LoginState::ForgotPassword,
                                              LoginState::SelectBot, LoginState::Login}));
}

} // namespace

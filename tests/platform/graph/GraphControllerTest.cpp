/*
 * Drives a GraphController through node changes and compares what happened with a written log.
 * SetUp subscribes to the active node, and nodes made with Node() log their own enter and exit, so
 * one vector shows how the three kinds of event interleave. Views and buttons are real components
 * on the same Runtime, found by the graph through category and name. Refusals and failing actions
 * are checked through captured log messages.
 */
#include "tests/platform/runtime/LogCapture.h"

#include "platform/graph/GraphController.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::graph;
using platform::runtime::LogLevel;
using platform::runtime::Runtime;
using platform::runtime::SceneObject;
namespace ui = platform::ui;

class GraphControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& root = runtime.CreateObject("Graph");
        controller = &root.AddComponent<GraphController>();
        controller->ActiveNodeProperty().Subscribe([this](const GraphNode* node) {
            log.push_back("publish " + (node ? node->Name() : std::string("none")));
        });
        // Subscribing delivers the current value at once, here a null node logged as "publish
        // none"; clearing it lets the tests start from an empty log.
        log.clear();
    }
    // The log callbacks are registered first, so an action that a test adds to the returned node
    // with another OnEnter runs in addition to them.
    GraphNode& Node(const std::string& name) {
        return controller->GetGraph()
            .AddNode(name)
            .OnEnter([this, name] { log.push_back("enter " + name); })
            .OnExit([this, name] { log.push_back("exit " + name); });
    }
    ui::UIView& View(const std::string& name) {
        auto& view = runtime.CreateObject(name).AddComponent<ui::UIView>();
        view.SetCategoryAndName("Home", name);
        // Views start hidden, so a later IsVisible can only come from a node's action.
        view.Hide(true);
        return view;
    }
    ui::Button& MakeButton(const std::string& name) {
        auto& button = runtime.CreateObject(name).AddComponent<ui::Button>();
        button.SetCategoryAndName("Nav", name);
        return button;
    }

    Runtime runtime;
    GraphController* controller = nullptr;
    std::vector<std::string> log;
};

TEST_F(GraphControllerTest, PublishesAfterTheOldNodeIsLeftAndBeforeTheNewNodeIsEntered) {
    Node("Home/Home/Show");
    Node("DiaryMood/DiaryThankYouPanel/Show");
    controller->GetGraph().SetStartNode("Home/Home/Show");
    runtime.Step(); // Start enters the start node
    EXPECT_EQ(log, (std::vector<std::string>{"publish Home/Home/Show", "enter Home/Home/Show"}));
    log.clear();

    EXPECT_TRUE(controller->GoToNodeByName("DiaryMood/DiaryThankYouPanel/Show"));
    EXPECT_EQ(log, (std::vector<std::string>{"exit Home/Home/Show", "publish DiaryMood/DiaryThankYouPanel/Show",
                                             "enter DiaryMood/DiaryThankYouPanel/Show"}));
    log.clear();

    // The same node again is a new activation and publishes again.
    controller->GoToNodeByName("DiaryMood/DiaryThankYouPanel/Show");
    // Three entries mean the node was left, published and entered again, so index 1 is the publish
    // between exit and enter.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "publish DiaryMood/DiaryThankYouPanel/Show");

    // A late subscriber gets the active node at once.
    const GraphNode* seen = nullptr;
    controller->ActiveNodeProperty().Subscribe([&](const GraphNode* node) { seen = node; });
    EXPECT_EQ(seen, controller->ActiveNode());
}

TEST_F(GraphControllerTest, UnknownNamesChangeNothingAndAreLogged) {
    Node("Home/Home/Show");
    controller->GoToNodeByName("Home/Home/Show");
    log.clear();
    LogCapture capture;
    // An unknown name, an empty one and one that differs from a real node only in case are all
    // refused, so lookup is exact and case-sensitive.
    for (const char* name : {"Home/Nope/Show", "", "home/home/show"}) {
        EXPECT_FALSE(controller->GoToNodeByName(name)) << name;
    }
    EXPECT_FALSE(controller->FollowLink("Missing"));
    EXPECT_FALSE(controller->ExitCurrentNode()) << "no exit link";
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(controller->ActiveNode()->Name(), "Home/Home/Show");
    EXPECT_EQ(capture.Count(LogLevel::Warning, "Home/Nope/Show"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "Missing"), 1);
    // Three refused names, one missing link and one missing exit link make five warnings, one for
    // each refused call.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 5);
}

TEST_F(GraphControllerTest, NodesShowAndHideViewsAndFollowLinksExitsAndButtons) {
    ui::UIView& home = View("HomePanel");
    ui::UIView& stats = View("StatsPanel");
    ui::UIView& copy = View("StatsPanel"); // every match is shown
    Node("Home").ShowOnEnter("Home", "HomePanel", true).HideOnExit("Home", "HomePanel", true)
        .LinkOnButton("Nav", "OpenStats", "Stats").Link("Stats", "Stats");
    Node("Stats").ShowOnEnter("Home", "StatsPanel", true).HideOnExit("Home", "StatsPanel", true).ExitLink("Home");
    // The button is created after the link that names it, so the link has to match by category
    // "Nav" and name instead of holding a button object.
    ui::Button& open = MakeButton("OpenStats");
    ui::Button& exit = MakeButton("Exit");
    controller->SetExitButton(&exit);

    controller->GoToNodeByName("Home");
    // The test never steps the runtime, so showing and hiding must be finished when GoToNodeByName
    // or Invoke returns.
    EXPECT_TRUE(home.IsVisible());
    EXPECT_TRUE(stats.IsHidden());

    open.Invoke();
    EXPECT_EQ(controller->ActiveNode()->Name(), "Stats");
    EXPECT_TRUE(home.IsHidden());
    EXPECT_TRUE(stats.IsVisible() && copy.IsVisible());
    open.Invoke(); // the link belongs to Home only
    EXPECT_EQ(controller->ActiveNode()->Name(), "Stats");

    // The exit button follows the exit link of whichever node is active; Stats names Home, so this
    // leads back there.
    exit.Invoke();
    EXPECT_EQ(controller->ActiveNode()->Name(), "Home");
    EXPECT_TRUE(stats.IsHidden() && home.IsVisible());
    EXPECT_TRUE(controller->FollowLink("Stats"));
    EXPECT_EQ(controller->ActiveNode()->Name(), "Stats");
}

TEST_F(GraphControllerTest, AMoveAskedForDuringAMoveWaitsAndAFailingActionDoesNotStopNavigation) {
    LogCapture capture;
    // A asks for B from inside its own enter action. The controller must complete both moves
    // before the outer call returns, since B is expected to be active right after it.
    Node("A").OnEnter([this] { controller->GoToNodeByName("B"); });
    Node("B").OnEnter([] { throw std::runtime_error("broken panel"); });
    Node("C");
    controller->GoToNodeByName("A");
    EXPECT_EQ(log, (std::vector<std::string>{"publish A", "enter A", "exit A", "publish B", "enter B"}));
    // B threw after it was published, and it still counts as the active node: the exception
    // becomes one logged error, does not reach the caller and leaves the controller able to move
    // on to C.
    EXPECT_EQ(controller->ActiveNode()->Name(), "B");
    EXPECT_EQ(capture.Count(LogLevel::Error, "broken panel"), 1);
    EXPECT_TRUE(controller->GoToNodeByName("C"));
    EXPECT_EQ(controller->ActiveNode()->Name(), "C");
}

#pragma once

#include "platform/graph/GraphLink.h"
#include "platform/graph/GraphViewAction.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::graph {

// One screen state of a navigation graph. Built with the chaining setters:
//   graph.AddNode("Home/Stats/Show").ShowOnEnter("Home", "StatsPanel").HideOnExit("Home", "StatsPanel")
//        .Link("Back", "Home/Home/Show").ExitLink("Home/Home/Show");
// Entering: the enter views are shown, then hidden, then the enter actions run. Leaving: the
// exit actions run, then the exit views are shown, then hidden.
class GraphNode {
public:
    using Action = std::function<void()>;

    explicit GraphNode(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    GraphNode& ShowOnEnter(std::string category, std::string viewName, bool instant = false);
    GraphNode& HideOnEnter(std::string category, std::string viewName, bool instant = false);
    GraphNode& ShowOnExit(std::string category, std::string viewName, bool instant = false);
    GraphNode& HideOnExit(std::string category, std::string viewName, bool instant = false);
    GraphNode& OnEnter(Action action);
    GraphNode& OnExit(Action action);
    // A link followed by name (GraphController::FollowLink).
    GraphNode& Link(std::string linkName, std::string target);
    // A link followed when a button of that category and name is clicked; named "Category/Name".
    GraphNode& LinkOnButton(std::string buttonCategory, std::string buttonName, std::string target);
    // Where GraphController::ExitCurrentNode (the exit button) goes from here.
    GraphNode& ExitLink(std::string target);

    const std::vector<GraphViewAction>& ShowViewsOnEnter() const { return showOnEnter; }
    const std::vector<GraphViewAction>& HideViewsOnEnter() const { return hideOnEnter; }
    const std::vector<GraphViewAction>& ShowViewsOnExit() const { return showOnExit; }
    const std::vector<GraphViewAction>& HideViewsOnExit() const { return hideOnExit; }
    const std::vector<Action>& EnterActions() const { return enterActions; }
    const std::vector<Action>& ExitActions() const { return exitActions; }
    const std::vector<GraphLink>& Links() const { return links; }
    const GraphLink* FindLink(std::string_view linkName) const;
    const std::string& ExitTarget() const { return exitTarget; }

private:
    std::string name;
    std::vector<GraphViewAction> showOnEnter;
    std::vector<GraphViewAction> hideOnEnter;
    std::vector<GraphViewAction> showOnExit;
    std::vector<GraphViewAction> hideOnExit;
    std::vector<Action> enterActions;
    std::vector<Action> exitActions;
    std::vector<GraphLink> links;
    std::string exitTarget;
};

} // namespace platform::graph

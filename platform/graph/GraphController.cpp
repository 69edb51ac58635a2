/*
 * Moves between the nodes of a graph, running their actions and showing or hiding their views on
 * the way. Link buttons, the exit button and direct calls all end in GoToNodeByName, which queues
 * the name; RunMoves then works the queue off one move at a time. The button listeners capture
 * this, so they must be removed before the controller goes, which both OnDestroy and the
 * destructor see to.
 */
#include "platform/graph/GraphController.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"

namespace platform::graph {

namespace {

void ShowViews(const std::vector<GraphViewAction>& actions, bool show) {
    for (const GraphViewAction& action : actions) {
        for (ui::UIView* view : ui::UIRegistry::FindViews(action.category, action.name)) {
            runtime::Guard::Run(show ? "navigation graph: show view" : "navigation graph: hide view", [&] {
                show ? view->Show(action.instant) : view->Hide(action.instant);
            });
        }
    }
}

void RunActions(const std::vector<GraphNode::Action>& actions, const char* where) {
    for (const auto& action : actions) {
        if (action) {
            runtime::Guard::Run(where, action);
        }
    }
}

} // namespace

GraphController::GraphController() = default;

GraphController::~GraphController() {
    UnbindLinkButtons();
    SetExitButton(nullptr);
}

bool GraphController::GoToNodeByName(const std::string& name) {
    if (!graph.FindNode(name)) {
        runtime::Log::Warning("Navigation graph: no node named \"" + name + "\"");
        return false;
    }
    // A move asked for during another, say by an enter action, only joins the queue, and the
    // RunMoves already on the stack gets to it once the current node is entered and bound. So true
    // means accepted, not yet arrived.
    pendingMoves.push_back(name);
    if (!moving) {
        RunMoves();
    }
    return true;
}

bool GraphController::FollowLink(const std::string& linkName) {
    const GraphNode* node = ActiveNode();
    const GraphLink* link = node ? node->FindLink(linkName) : nullptr;
    if (!link) {
        runtime::Log::Warning("Navigation graph: no link \"" + linkName + "\" from " +
                              (node ? "\"" + node->Name() + "\"" : std::string("no active node")));
        return false;
    }
    return GoToNodeByName(link->target);
}

bool GraphController::ExitCurrentNode() {
    const GraphNode* node = ActiveNode();
    if (!node || node->ExitTarget().empty()) {
        runtime::Log::Warning("Navigation graph: no exit link from " +
                              (node ? "\"" + node->Name() + "\"" : std::string("no active node")));
        return false;
    }
    return GoToNodeByName(node->ExitTarget());
}

void GraphController::EnterStartNode() {
    if (!graph.StartNodeName().empty()) {
        GoToNodeByName(graph.StartNodeName());
    }
}

void GraphController::SetExitButton(ui::Button* button) {
    if (ui::Button* old = exitButton.Get()) {
        old->RemoveListener(exitListener);
    }
    exitButton = button;
    // The listener looks up the active node at each click, so it stays bound across moves, unlike
    // the link buttons.
    exitListener = button ? button->AddListener([this] { ExitCurrentNode(); }) : 0;
}

void GraphController::Start() {
    // The first move sets entered, so a node gone to before Start is not replaced by the start
    // node.
    if (!entered) {
        EnterStartNode();
    }
}

void GraphController::OnDestroy() {
    pendingMoves.clear();
    UnbindLinkButtons();
    SetExitButton(nullptr);
}

void GraphController::RunMoves() {
    moving = true;
    while (!pendingMoves.empty()) {
        // Taken off the queue before the move runs, because the move's actions may add to it.
        std::string name = std::move(pendingMoves.front());
        pendingMoves.pop_front();
        if (GraphNode* target = graph.FindNode(name)) {
            Move(*target);
        }
    }
    moving = false;
}

void GraphController::Move(GraphNode& target) {
    // Done before the exit actions, so a click during them can't follow a link of the node being
    // left.
    UnbindLinkButtons();
    if (const GraphNode* old = activeNode.Value()) {
        Leave(*old);
    }
    entered = true;
    // Every activation publishes, the same node again included.
    runtime::Guard::Run("navigation graph: active node subscriber",
                        [&] { activeNode.SetValueAndForceNotify(&target); });
    Enter(target);
    BindLinkButtons(target);
}

void GraphController::Leave(const GraphNode& node) {
    RunActions(node.ExitActions(), "navigation graph: exit action");
    ShowViews(node.ShowViewsOnExit(), true);
    ShowViews(node.HideViewsOnExit(), false);
}

void GraphController::Enter(const GraphNode& node) {
    // Hiding comes second, so a view in both lists is told to hide last. The actions run after the
    // views here, but before them in Leave.
    ShowViews(node.ShowViewsOnEnter(), true);
    ShowViews(node.HideViewsOnEnter(), false);
    RunActions(node.EnterActions(), "navigation graph: enter action");
}

void GraphController::BindLinkButtons(const GraphNode& node) {
    for (const GraphLink& link : node.Links()) {
        if (!link.HasButton()) {
            continue;
        }
        for (ui::Button* button : ui::UIRegistry::FindButtons(link.buttonCategory, link.buttonName)) {
            std::string target = link.target;
            // The click's move removes this very listener while it runs. That works because
            // GoToNodeByName queues its own copy of the name and does not read the captured one
            // again.
            int id = button->AddListener([this, target] { GoToNodeByName(target); });
            linkListeners.emplace_back(button, id);
        }
    }
}

void GraphController::UnbindLinkButtons() {
    for (auto& [button, id] : linkListeners) {
        if (ui::Button* alive = button.Get()) {
            alive->RemoveListener(id);
        }
    }
    linkListeners.clear();
}

} // namespace platform::graph

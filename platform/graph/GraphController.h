#pragma once

#include "platform/graph/Graph.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveProperty.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace platform::ui {
class Button;
}

namespace platform::graph {

// Runs a scene's navigation graph. GoToNodeByName leaves the active node (its exit actions and
// exit views), publishes the new node on ActiveNode, then enters it (its enter views and enter
// actions). Every activation publishes, the same node again included. A move asked for while a
// move runs (from an action or a subscriber) waits until that move is done. Unknown names change
// nothing and log a warning. The start node is entered at Start unless a node was entered before.
class GraphController : public runtime::Component {
public:
    GraphController();
    ~GraphController() override;

    Graph& GetGraph() { return graph; }
    const Graph& GetGraph() const { return graph; }

    // False (and a warning) for a name the graph does not know.
    bool GoToNodeByName(const std::string& name);
    // Follows a named link of the active node.
    bool FollowLink(const std::string& linkName);
    // Follows the active node's exit link.
    bool ExitCurrentNode();
    void EnterStartNode();

    // nullptr before the first node is entered.
    const GraphNode* ActiveNode() const { return activeNode.Value(); }
    const rx::IReadOnlyReactiveProperty<const GraphNode*>& ActiveNodeProperty() const { return activeNode; }

    // A click on this button exits the active node (nullptr unbinds).
    void SetExitButton(ui::Button* button);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RunMoves();
    void Move(GraphNode& target);
    void Leave(const GraphNode& node);
    void Enter(const GraphNode& node);
    void BindLinkButtons(const GraphNode& node);
    void UnbindLinkButtons();

    Graph graph;
    rx::ReactiveProperty<const GraphNode*> activeNode{nullptr};
    std::deque<std::string> pendingMoves;
    bool moving = false;
    bool entered = false;
    runtime::Handle<ui::Button> exitButton;
    int exitListener = 0;
    std::vector<std::pair<runtime::Handle<ui::Button>, int>> linkListeners;
};

} // namespace platform::graph

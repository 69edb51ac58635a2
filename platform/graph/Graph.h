#pragma once

#include "platform/graph/GraphNode.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::graph {

// The nodes of one scene's navigation, by name, and the node it starts in.
class Graph {
public:
    // A new node; a name already taken returns the existing node (and logs a warning).
    GraphNode& AddNode(std::string name);
    // Where sections share a node: the node of that name, made if none exists yet, without a warning.
    GraphNode& JoinNode(std::string name);
    // A new node, or null when one of that name exists (its owner has set it up).
    GraphNode* AddNodeIfAbsent(std::string name);
    GraphNode* FindNode(std::string_view name) const;
    const std::vector<std::unique_ptr<GraphNode>>& Nodes() const { return nodes; }

    // Empty: the graph starts in no node.
    const std::string& StartNodeName() const { return startNode; }
    void SetStartNode(std::string name) { startNode = std::move(name); }

private:
    std::vector<std::unique_ptr<GraphNode>> nodes;
    std::string startNode;
};

} // namespace platform::graph

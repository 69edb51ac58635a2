/*
 * Keeps the nodes in the order they were added and finds them by a linear search for the exact
 * name. Each node sits in its own unique_ptr, so references and pointers handed out stay valid
 * while the vector grows.
 */
#include "platform/graph/Graph.h"

#include "platform/runtime/Log.h"

namespace platform::graph {

GraphNode& Graph::AddNode(std::string name) {
    if (GraphNode* existing = FindNode(name)) {
        runtime::Log::Warning("Navigation graph: node \"" + name + "\" added twice; keeping the first");
        return *existing;
    }
    nodes.push_back(std::make_unique<GraphNode>(std::move(name)));
    return *nodes.back();
}

GraphNode& Graph::JoinNode(std::string name) {
    if (GraphNode* existing = FindNode(name)) {
        return *existing;
    }
    return AddNode(std::move(name));
}

GraphNode* Graph::AddNodeIfAbsent(std::string name) {
    return FindNode(name) ? nullptr : &AddNode(std::move(name));
}

GraphNode* Graph::FindNode(std::string_view name) const {
    for (const auto& node : nodes) {
        if (node->Name() == name) {
            return node.get();
        }
    }
    return nullptr;
}

} // namespace platform::graph

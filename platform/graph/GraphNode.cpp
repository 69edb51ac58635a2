/*
 * Fills in a graph node: its setters append to the node's own lists, or set the exit target, and
 * return the node so that calls chain. Repeated calls add up, and each list keeps call order.
 * Nothing here shows a view, runs an action or checks that a target exists.
 */
#include "platform/graph/GraphNode.h"

namespace platform::graph {

GraphNode& GraphNode::ShowOnEnter(std::string category, std::string viewName, bool instant) {
    showOnEnter.push_back({std::move(category), std::move(viewName), instant});
    return *this;
}

GraphNode& GraphNode::HideOnEnter(std::string category, std::string viewName, bool instant) {
    hideOnEnter.push_back({std::move(category), std::move(viewName), instant});
    return *this;
}

GraphNode& GraphNode::ShowOnExit(std::string category, std::string viewName, bool instant) {
    showOnExit.push_back({std::move(category), std::move(viewName), instant});
    return *this;
}

GraphNode& GraphNode::HideOnExit(std::string category, std::string viewName, bool instant) {
    hideOnExit.push_back({std::move(category), std::move(viewName), instant});
    return *this;
}

GraphNode& GraphNode::OnEnter(Action action) {
    enterActions.push_back(std::move(action));
    return *this;
}

GraphNode& GraphNode::OnExit(Action action) {
    exitActions.push_back(std::move(action));
    return *this;
}

GraphNode& GraphNode::Link(std::string linkName, std::string target) {
    // The button fields stay empty, so HasButton is false and the link is followed by name only.
    links.push_back({std::move(linkName), std::move(target), {}, {}});
    return *this;
}

GraphNode& GraphNode::LinkOnButton(std::string buttonCategory, std::string buttonName, std::string target) {
    // Built before the strings are moved from: "Home" and "Back" give "Home/Back".
    std::string linkName = buttonCategory + "/" + buttonName;
    links.push_back({std::move(linkName), std::move(target), std::move(buttonCategory), std::move(buttonName)});
    return *this;
}

GraphNode& GraphNode::ExitLink(std::string target) {
    // Unlike the lists, a second call replaces the first.
    exitTarget = std::move(target);
    return *this;
}

// The first match wins when names repeat. The pointer goes into the links vector, so adding a link
// can invalidate it.
const GraphLink* GraphNode::FindLink(std::string_view linkName) const {
    for (const GraphLink& link : links) {
        if (link.name == linkName) {
            return &link;
        }
    }
    return nullptr;
}

} // namespace platform::graph

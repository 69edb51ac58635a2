#pragma once

#include <string>

namespace platform::graph {

// A named way out of a node. With a button category and name, a click on any matching button
// follows the link while the node is active.
struct GraphLink {
    std::string name;
    std::string target;
    std::string buttonCategory;
    std::string buttonName;

    bool HasButton() const { return !buttonCategory.empty() || !buttonName.empty(); }
};

} // namespace platform::graph

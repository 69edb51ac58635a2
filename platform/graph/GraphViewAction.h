#pragma once

#include <string>

namespace platform::graph {

// A view a node shows or hides, by category and name (every matching view).
struct GraphViewAction {
    std::string category;
    std::string name;
    bool instant = false;
};

} // namespace platform::graph

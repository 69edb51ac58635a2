#pragma once

#include "platform/runtime/Handle.h"

namespace platform::graph {
class Graph;
}
namespace platform::runtime {
class SceneObject;
}

namespace points {

class HistoryPanelView;
class RewardPanelView;

// The reward screen (list, detail, redeem code) and the history screen, built into the home
// scene's canvas with their navigation nodes. The home scene's root calls Init on each root view
// at its place in the order of the panels.
class RewardScene {
public:
    struct Panels {
        platform::runtime::Handle<RewardPanelView> reward;
        platform::runtime::Handle<HistoryPanelView> history;
    };

    // Categories of the screens' views and buttons.
    static constexpr const char* REWARD = "Reward";
    static constexpr const char* HISTORY = "History";

    static Panels Build(platform::runtime::SceneObject& parent, platform::graph::Graph& graph);
};

} // namespace points

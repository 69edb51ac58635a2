#pragma once

namespace platform::graph {
class Graph;
}

namespace points {

// The history screen's navigation nodes, one set for each screen it opens from, so that closing
// it (its button, or the back key by the exit link) returns to that screen. The top bar opens
// FROM_HOME, the reward screen's header FROM_REWARD (by way of its two nodes), the settings
// FROM_SETTINGS; each set's tab buttons stay within the set.
class HistoryGraph {
public:
    static constexpr const char* FROM_HOME = "History/RedeemPanel/Show";
    static constexpr const char* FROM_REWARD = "History/RedeemPanel/FromReward";
    static constexpr const char* FROM_SETTINGS = "History/RedeemPanel/FromSettings";
    // Where the ways back lead (the scene's start node stands for home).
    static constexpr const char* REWARD_NODE = "Reward/RewardListPanel/Show";
    static constexpr const char* SETTINGS_NODE = "Settings/Settings/Show";

    static void Build(platform::graph::Graph& graph);
};

} // namespace points

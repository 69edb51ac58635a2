#include "points/history/HistoryGraph.h"

#include "foundation/navigation/HomeGraphStateController.h"
#include "platform/graph/Graph.h"
#include "points/catalogue/RewardScene.h"

#include <string>

namespace points {

namespace {

// One way into the history: the word that ends its tab nodes, its close node, and where that
// leads: through home first where the way in left the home section, then to the screen, if any.
struct Way {
    const char* word;
    const char* closeNode;
    bool throughHome;
    const char* screen;
};

constexpr Way WAYS[] = {
    {"Show", "History/Close/Hide", true, nullptr},
    // The header's way in passes the settings node, which leaves the reward screen.
    {"FromReward", "History/Close/ToReward", true, HistoryGraph::REWARD_NODE},
    {"FromSettings", "History/Close/ToSettings", false, HistoryGraph::SETTINGS_NODE},
};

} // namespace

void HistoryGraph::Build(platform::graph::Graph& graph) {
    const char* H = RewardScene::HISTORY;
    for (const Way& way : WAYS) {
        const std::string redeem = std::string("History/RedeemPanel/") + way.word;
        const std::string received = std::string("History/RecievedPointPanel/") + way.word;
        for (const std::string& tab : {redeem, received}) {
            graph.AddNode(tab)
                .ShowOnEnter(H, "HistoryPanel")
                .LinkOnButton(H, "RedeemTab", redeem)
                .LinkOnButton(H, "RecievedPointTab", received)
                .LinkOnButton(H, "HistoryClose", way.closeNode)
                .ExitLink(way.closeNode);
        }
        // The graph outlives its nodes' actions.
        graph.AddNode(way.closeNode).HideOnEnter(H, "HistoryPanel").OnEnter([&graph, way] {
            auto& hub = foundation::HomeGraphStateController::Instance();
            if (way.throughHome && !graph.StartNodeName().empty()) hub.GotoNodeByName(graph.StartNodeName());
            if (way.screen) hub.GotoNodeByName(way.screen);
        });
    }
}

} // namespace points

#pragma once

namespace platform::graph {
class Graph;
}
namespace platform::runtime {
class SceneObject;
}

namespace help {

class AdvicePanelView;

// The advice section in a scene: its three screens under parent (hidden) and their nodes in the
// scene's navigation graph. The two ways in say where the section was entered from and lead on
// to the category screen; EXIT_NODE leaves it (after an entry from the statistics, the section's
// root then returns there). The scene's root calls Init of the returned view in its place of the
// order of the panels.
class AdviceSectionBuilder {
public:
    static constexpr const char* ENTER_NODE = "AdviceEnter/UnSelected/Enter";
    static constexpr const char* ENTER_FROM_STATS_NODE = "AdviceEnter/Stats/Enter";
    static constexpr const char* CATEGORY_NODE = "Advice/AdviceCategoryPanel/Open";
    static constexpr const char* LIST_NODE = "Advice/AdvicePanel/Enter";
    static constexpr const char* READER_NODE = "Advice/AdviceDetailPanel/Enter";
    static constexpr const char* EXIT_NODE = "Advice/Exit/Close";

    static AdvicePanelView& Build(platform::runtime::SceneObject& parent, platform::graph::Graph& graph);
};

} // namespace help

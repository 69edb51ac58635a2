#pragma once

namespace platform::graph {
class Graph;
}
namespace platform::runtime {
class SceneObject;
}

namespace help {

class FillDataPanelView;
class SOSPanelView;

// The SOS section and the personal-data form in a scene: their screens under parent and their
// nodes in the scene's navigation graph. SOSNodes::OPEN opens the section at its topics,
// SOSNodes::OPEN_FILL_DATA the form; SOSNodes::CLOSE and the form's close button return to
// homeNode. Both roots initialise themselves when the scene enables them.
class SOSSectionBuilder {
public:
    static constexpr const char* ROOT = "SOSSection";
    // The form's own node back to the home screen, entered by its close button and exit link.
    static constexpr const char* FILL_DATA_HOME = "FillPanel/Close/Home";

    struct Section {
        SOSPanelView& sos;
        FillDataPanelView& fillData;
    };

    static Section Build(platform::runtime::SceneObject& parent, platform::graph::Graph& graph, const char* homeNode);
};

} // namespace help

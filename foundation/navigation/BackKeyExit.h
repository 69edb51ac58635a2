#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::graph {
class GraphController;
}

namespace foundation {

class HomeGraphStateController;

// The back key as the scene's exit event: it presses the hub's exit-event button, so the graph
// leaves the active node by its exit link, as a screen's own back button would. It does nothing
// while a dialog is up (the dialog answers the key itself), while the busy overlay covers the
// screen, or in a node without an exit link.
class BackKeyExit : public platform::runtime::Component {
public:
    // Makes the exit-event button beside the graph, binds it to the graph and the hub, and
    // listens to the back key there.
    static BackKeyExit& Attach(platform::graph::GraphController& graph, HomeGraphStateController& hub);

protected:
    void Update() override;

private:
    platform::runtime::Handle<platform::graph::GraphController> graph;
    platform::runtime::Handle<HomeGraphStateController> hub;
};

} // namespace foundation

#include "foundation/navigation/BackKeyExit.h"

#include "foundation/dialogs/AlertDialogView.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "platform/graph/GraphController.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"

namespace foundation {

BackKeyExit& BackKeyExit::Attach(platform::graph::GraphController& graph, HomeGraphStateController& hub) {
    platform::runtime::SceneObject& object = graph.GetSceneObject();
    // No picture, so no tap reaches it: only the back key and code press it.
    auto& button = object.CreateChild("ExitEventButton").AddComponent<platform::ui::Button>();
    graph.SetExitButton(&button);
    hub.SetExitEventButton(button);
    auto& key = object.AddComponent<BackKeyExit>();
    key.graph = &graph;
    key.hub = &hub;
    return key;
}

void BackKeyExit::Update() {
    platform::runtime::Runtime& runtime = GetRuntime();
    if (!runtime.GetInput().BackKeyReleasedThisFrame() || !graph || !hub) {
        return;
    }
    const platform::graph::GraphNode* node = graph->ActiveNode();
    if (!node || node->ExitTarget().empty()) {
        return;
    }
    // A dialog answered by this key, or still fading after an answer, keeps the screen as it is.
    if (!runtime.Scenes().FindObjectsOfType<AlertDialogView>().empty() || APILoading::Instance().ShowCount() > 0) {
        return;
    }
    hub->ExitCurrentNodeWithExitEvent();
}

} // namespace foundation

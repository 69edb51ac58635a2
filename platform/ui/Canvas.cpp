#include "platform/ui/Canvas.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIVersion.h"

#include <algorithm>

namespace platform::ui {

void Canvas::SetSortOrder(int value) {
    sortOrder = value;
    UIVersion::Bump();
}

namespace {

// The active and enabled canvases at or under the object with no Canvas above them, in
// hierarchy order. A Canvas of any state ends the descent: whatever lies under it is nested.
// Only the objects above the root canvases are visited, not every object of the scene.
void CollectRoots(const runtime::SceneObject& object, std::vector<Canvas*>& roots) {
    if (!object.ActiveInHierarchy()) return;
    bool canvasHere = false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* canvas = dynamic_cast<Canvas*>(&object.GetComponentAt(i))) {
            canvasHere = true;
            if (canvas->IsActiveAndEnabled()) roots.push_back(canvas);
        }
    }
    if (canvasHere) return;
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectRoots(object.GetChild(i), roots);
}

} // namespace

std::vector<Canvas*> Canvas::RootCanvases(runtime::Runtime& runtime) {
    std::vector<Canvas*> roots;
    for (const runtime::Scene* scene : runtime.Scenes().LoadedScenes()) {
        if (!scene) continue;
        for (const auto& root : scene->Roots()) CollectRoots(*root, roots);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

Canvas* Canvas::FindByTag(runtime::Runtime& runtime, const std::string& tag) {
    for (runtime::SceneObject* object : runtime.Scenes().FindObjectsWithTag(tag)) {
        if (auto* canvas = object->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

void Canvas::Awake() {
    RectTransform::Of(GetSceneObject()).Stretch();
    UIVersion::Bump();
}

void Canvas::OnEnable() { UIVersion::Bump(); }
void Canvas::OnDisable() { UIVersion::Bump(); }

} // namespace platform::ui

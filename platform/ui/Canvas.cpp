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

std::vector<Canvas*> Canvas::RootCanvases(runtime::Runtime& runtime) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : runtime.Scenes().FindObjectsOfType<Canvas>()) {
        bool nested = false;
        for (const runtime::SceneObject* at = canvas->GetSceneObject().Parent(); at && !nested; at = at->Parent()) {
            nested = at->GetComponent<Canvas>() != nullptr;
        }
        if (!nested) {
            roots.push_back(canvas);
        }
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

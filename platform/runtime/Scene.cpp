/*
 * Owns a scene's root objects through unique_ptr and moves that ownership in and out, which is how
 * an object changes scene without being destroyed.
 */
#include "platform/runtime/Scene.h"

#include "platform/runtime/SceneObject.h"

#include <algorithm>

namespace platform::runtime {

Scene::Scene(Runtime& runtime, std::string name) : runtime(runtime), name(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string objectName) {
    auto object = SceneObject::Make(std::move(objectName), *this);
    SceneObject& created = *object;
    roots.push_back(std::move(object));
    return created;
}

// The root must belong to this scene. The caller becomes its owner, and the other roots keep their
// order.
std::unique_ptr<SceneObject> Scene::TakeRoot(const SceneObject& root) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    std::unique_ptr<SceneObject> taken = std::move(*it);
    roots.erase(it);
    return taken;
}

// The root goes to the end, so it is drawn after the existing ones.
void Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    if (root->scene != this) {
        root->SetSceneRecursive(*this);
    }
    root->parent = nullptr;
    roots.push_back(std::move(root));
}

} // namespace platform::runtime

#pragma once

#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneLoadOperation.h"
#include "platform/runtime/SceneObject.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::runtime {

class Runtime;

// Scenes by name and the single-mode asynchronous load. Two scenes are loaded at any time: the
// active one and the persistent one that holds objects marked DontDestroyOnLoad.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using SceneLoadedCallback = std::function<void(Scene&)>;

    // Frames a load spends before the switch; progress steps through 1/4, 2/4, 3/4, then 1.
    static constexpr int LOAD_FRAMES = 3;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders.contains(name); }

    // Starts loading; the switch happens in the scene stage a few frames later. A load asked for
    // while another runs waits for it. An unknown name is logged and ends at once as Failed.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    bool IsLoading() const { return !loads.empty(); }

    Scene& ActiveScene() const { return *active; }
    const std::string& ActiveSceneName() const { return active->Name(); }
    Scene& PersistentScene() const { return *persistent; }
    // Active scene first, then the persistent one (drawn in that order).
    std::vector<Scene*> LoadedScenes() const { return {active.get(), persistent.get()}; }

    // Moves the object's root into the persistent scene.
    void DontDestroyOnLoad(SceneObject& object);

    uint64_t AddSceneLoadedCallback(SceneLoadedCallback callback);
    void RemoveSceneLoadedCallback(uint64_t id);

    // Enabled components on objects active in the hierarchy, not pending destruction: loaded
    // scenes in order, each depth-first, components in the order added.
    template <class T> std::vector<T*> FindObjectsOfType() const;
    template <class T> T* FindObjectOfType() const;
    // Active objects with the tag, in the same order.
    std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag) const;
    SceneObject* FindWithTag(const std::string& tag) const;

private:
    friend class Runtime;

    // The runtime's scene stage: advances the current load by one step.
    void Tick();
    void SwitchTo(SceneLoadOperation& load);
    void DestroyAll(Scene& scene);

    Runtime& runtime;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::map<std::string, SceneBuilder> builders;
    std::deque<std::shared_ptr<SceneLoadOperation>> loads;
    std::vector<std::pair<uint64_t, SceneLoadedCallback>> loadedCallbacks;
    uint64_t nextCallbackId = 1;
};

template <class T> std::vector<T*> SceneManager::FindObjectsOfType() const {
    std::vector<T*> found;
    for (Scene* scene : LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            for (T* component : root->template GetComponentsInChildren<T>(false)) {
                if (component->IsActiveAndEnabled()) {
                    found.push_back(component);
                }
            }
        }
    }
    return found;
}

template <class T> T* SceneManager::FindObjectOfType() const {
    auto found = FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

} // namespace platform::runtime

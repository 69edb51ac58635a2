/*
 * Queues scene loads and carries them out one at a time: Tick advances the front load, and after
 * its waiting frames SwitchTo destroys the old active scene, builds the new one and tells the
 * listeners. The persistent scene is not touched by a switch, so objects moved there survive it.
 * Destroying a scene relies on the runtime for hooks and the final sweep.
 */
#include "platform/runtime/SceneManager.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace platform::runtime {

// Plain new, because the Scene constructor is private and open to this class as a friend but not
// to make_unique.
SceneManager::SceneManager(Runtime& runtime)
    : runtime(runtime), active(new Scene(runtime, "")), persistent(new Scene(runtime, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders[name] = std::move(builder);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoadOperation>(name);
    if (!HasScene(name)) {
        Log::Error("LoadSceneAsync: no scene is registered under the name \"" + name + "\"");
        // Already finished when the caller gets it, so a completion callback added afterwards runs
        // at once.
        load->Finish(true);
        return load;
    }
    loads.push_back(load);
    return load;
}

void SceneManager::Tick() {
    if (loads.empty()) {
        return;
    }
    std::shared_ptr<SceneLoadOperation> load = loads.front();
    ++load->stepsTaken;
    // With LOAD_FRAMES at 3, the first three ticks report 0.25, 0.5 and 0.75, and the fourth
    // switches.
    if (load->stepsTaken <= LOAD_FRAMES) {
        load->SetProgress(static_cast<float>(load->stepsTaken) / (LOAD_FRAMES + 1));
        return;
    }
    // Removed before the switch, so this load no longer counts as loading during the callbacks,
    // and a load they request waits for a later tick. The local shared_ptr keeps the operation
    // alive.
    loads.pop_front();
    SwitchTo(*load);
}

void SceneManager::SwitchTo(SceneLoadOperation& load) {
    DestroyAll(*active);
    active.reset(new Scene(runtime, load.SceneName()));
    // A copy, so the running builder stays intact even if it registers its own name again.
    SceneBuilder builder = builders[load.SceneName()];
    Guard::Run("building scene \"" + load.SceneName() + "\"", [&] { builder(*active); });
    load.SetProgress(1);
    // Iterates over a copy, so callbacks may add or remove entries. One removed during this loop
    // still runs this time.
    auto callbacks = loadedCallbacks;
    for (auto& [id, callback] : callbacks) {
        Guard::Run("scene-loaded callback", [&] { callback(*active); });
    }
    load.Finish(false);
}

void SceneManager::DestroyAll(Scene& scene) {
    // The whole scene goes at once: run the hooks of every root, then drop the roots together
    // rather than detaching them one by one.
    for (auto& root : scene.roots) {
        // Every root is marked before the first hook runs.
        root->destroyRequested = true;
        root->RefreshPending(false);
    }
    // The count is read again each time, so a root created by a hook gets its own hooks and is
    // dropped with the rest.
    for (size_t i = 0; i < scene.roots.size(); ++i) {
        runtime.RunDisableAndDestroyHooks(*scene.roots[i]);
    }
    // Moved out first, so the scene's list is already empty while the objects are being destroyed.
    auto dropped = std::move(scene.roots);
    scene.roots.clear();
    dropped.clear();
    // Whatever the hooks destroyed elsewhere goes now too.
    runtime.Sweep();
}

// Moves the whole tree, since a child cannot live in a different scene from its parent. A tree
// that is already persistent keeps its place.
void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent) {
        root = root->parent;
    }
    if (root->scene == persistent.get()) {
        return;
    }
    persistent->AddRoot(root->Detach());
}

uint64_t SceneManager::AddSceneLoadedCallback(SceneLoadedCallback callback) {
    uint64_t id = nextCallbackId++;
    loadedCallbacks.emplace_back(id, std::move(callback));
    return id;
}

void SceneManager::RemoveSceneLoadedCallback(uint64_t id) {
    std::erase_if(loadedCallbacks, [id](const auto& entry) { return entry.first == id; });
}

namespace {
void CollectTagged(SceneObject& object, const std::string& tag, std::vector<SceneObject*>& found) {
    // An inactive object ends the search of its branch. One pending destruction is only left out
    // itself, and its children are still checked.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (object.Tag() == tag && !object.IsPendingDestroy()) {
        found.push_back(&object);
    }
    for (const auto& child : object.Children()) {
        CollectTagged(*child, tag, found);
    }
}
} // namespace

std::vector<SceneObject*> SceneManager::FindObjectsWithTag(const std::string& tag) const {
    std::vector<SceneObject*> found;
    for (Scene* scene : LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            CollectTagged(*root, tag, found);
        }
    }
    return found;
}

SceneObject* SceneManager::FindWithTag(const std::string& tag) const {
    auto found = FindObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

} // namespace platform::runtime

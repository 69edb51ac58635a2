/*
 * Finds or makes the single component behind the scene and persistent singletons. It takes no lock
 * itself; both bases call it under their own and pass in the handle that caches the result. A live
 * cached component ends the lookup at once, so the scene search runs only when the handle is
 * empty.
 */
#pragma once

#include "foundation/providers/TypeNameUtil.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <stdexcept>
#include <string>

namespace foundation {

// The lookup shared by the two scene-component singleton bases: the cached live component, else
// the one active in the loaded scenes, else a new object "(<base>) <T>".
class SingletonLookup {
public:
    static constexpr const char* DUPLICATE_WARNING =
        "Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene might fix it.";

    template <class T>
    static T& FindOrCreate(platform::runtime::Handle<T>& cached, const std::string& baseName, bool keepAcrossScenes);
};

template <class T>
T& SingletonLookup::FindOrCreate(platform::runtime::Handle<T>& cached, const std::string& baseName,
                                 bool keepAcrossScenes) {
    using platform::runtime::Runtime;
    if (T* live = cached.Get()) {
        return *live;
    }
    Runtime* runtime = Runtime::Current();
    if (!runtime) {
        throw std::logic_error(baseName + " " + TypeNameUtil::NameOf<T>() + ": asked for before the runtime exists");
    }
    auto found = runtime->Scenes().template FindObjectsOfType<T>();
    // Replaces the stale handle either way. With duplicates the first one is cached, so the
    // warning comes back only after that one is gone and another search finds several.
    cached = found.empty() ? platform::runtime::Handle<T>() : platform::runtime::Handle<T>(found.front());
    if (found.size() > 1) {
        platform::runtime::Log::Warning("[" + baseName + "] " + DUPLICATE_WARNING);
        return *found.front();
    }
    if (found.empty()) {
        // For APILoading under SceneSingleton the object is named "(SceneSingleton) APILoading".
        platform::runtime::SceneObject& object = runtime->CreateObject("(" + baseName + ") " + TypeNameUtil::NameOf<T>());
        // The cache is still empty while AddComponent runs, so a creation hook asking for the
        // instance goes through the search again.
        T& created = object.template AddComponent<T>();
        cached = platform::runtime::Handle<T>(created);
        // Applies to created objects only; a component found in a scene stays bound to it.
        if (keepAcrossScenes) {
            runtime->DontDestroyOnLoad(object);
        }
        return created;
    }
    return *found.front();
}

} // namespace foundation

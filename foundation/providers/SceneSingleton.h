#pragma once

#include "foundation/providers/SingletonLookup.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <mutex>

namespace foundation {

// A scene component of which one exists per scene. Like PersistentSingleton, but a created
// object "(SceneSingleton) <T>" goes with its scene, and the destruction of any T forgets the
// cached one, so the next request in a new scene finds that scene's own component.
// A derived class with its own Awake / OnDestroy calls these first.
template <class T> class SceneSingleton : public platform::runtime::Component {
public:
    static constexpr const char* BASE_NAME = "SceneSingleton";

    static T& Instance() {
        std::lock_guard guard(_lock);
        return SingletonLookup::FindOrCreate<T>(instance, BASE_NAME, false);
    }

    void Ping() {}

protected:
    void Awake() override { Ping(); }
    void OnDestroy() override {
        std::lock_guard guard(_lock);
        instance.Reset();
    }

private:
    static inline platform::runtime::Handle<T> instance;
    static inline std::recursive_mutex _lock;
};

} // namespace foundation

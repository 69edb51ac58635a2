#pragma once

#include "foundation/providers/SingletonLookup.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <mutex>

namespace foundation {

// A scene component of which one exists for the whole run. Instance() returns the live one, else
// the one active in the loaded scenes (more than one: a warning, the first is used), else creates
// "(PersistentSingleton) <T>" and keeps it across scene changes. A component found in a scene
// lives and dies with that scene; the next request after it is gone searches again.
// A derived class with its own Awake calls PersistentSingleton<T>::Awake() first.
template <class T> class PersistentSingleton : public platform::runtime::Component {
public:
    static constexpr const char* BASE_NAME = "PersistentSingleton";

    static T& Instance() {
        std::lock_guard guard(_lock);
        return SingletonLookup::FindOrCreate<T>(instance, BASE_NAME, true);
    }

    void Ping() {}

protected:
    void Awake() override { Ping(); }

private:
    static inline platform::runtime::Handle<T> instance;
    // Reentrant: a creation hook may ask for its own Instance.
    static inline std::recursive_mutex _lock;
};

} // namespace foundation

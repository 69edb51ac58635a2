#pragma once

#include "platform/runtime/Handle.h"

namespace foundation {

// Whether a held object is still there. A handle tells apart "never set" (not destroyed) and
// "set, and its object has been destroyed since".
class SceneObjectExtensions {
public:
    // True when the handle was set and its object has been destroyed (or is being destroyed at
    // the end of this frame); false for a live object and for no object at all.
    template <class T> static bool IsDestroyed(const platform::runtime::Handle<T>& object) {
        return object.IsDestroyed() || object.IsPendingDestroy();
    }
    // True only for a live object.
    template <class T> static bool IsNotDestroyed(const platform::runtime::Handle<T>& object) {
        return object.IsAlive() && !object.IsPendingDestroy();
    }
};

} // namespace foundation

#pragma once

#include "platform/runtime/RuntimeObject.h"

#include <memory>
#include <type_traits>

namespace platform::runtime {

// Weak reference to a scene object or component. Knows when its target has been destroyed
// (after the end-of-frame sweep); main thread only, like the objects themselves.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(T* target) : target(target) {
        static_assert(std::is_base_of_v<RuntimeObject, T>, "Handle needs a scene object or component");
        if (target) {
            token = static_cast<const RuntimeObject*>(target)->LifetimeToken();
        }
    }
    Handle(T& target) : Handle(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // nullptr once the target is gone (or when the handle was never set).
    T* Get() const { return token.expired() ? nullptr : target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool IsAlive() const { return Get() != nullptr; }
    // True only for a handle that was set and whose target has been destroyed since.
    bool IsDestroyed() const { return target != nullptr && token.expired(); }
    // Alive but asked to be destroyed at the end of this frame.
    bool IsPendingDestroy() const {
        T* t = Get();
        return t && static_cast<const RuntimeObject*>(t)->IsPendingDestroy();
    }
    void Reset() { *this = Handle(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> token;
};

} // namespace platform::runtime

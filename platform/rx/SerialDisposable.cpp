/*
 * Swaps the slot's content out under a mutex and disposes it only after unlocking, so a dispose
 * action that calls back into the same slot does not deadlock.
 */
#include "platform/rx/SerialDisposable.h"

#include <mutex>

namespace platform::rx {

struct SerialDisposable::State {
    mutable std::mutex mutex;
    Disposable current;
    bool disposed = false;
};

SerialDisposable::SerialDisposable() : state(std::make_shared<State>()) {}

void SerialDisposable::Set(Disposable disposable) const {
    Disposable previous;
    {
        std::lock_guard lock(state->mutex);
        if (state->disposed) {
            // Lets the one Dispose call below serve both cases: Set(A) then Set(B) disposes A,
            // while Set(C) after Dispose disposes C itself.
            previous = std::move(disposable);
        } else {
            previous = std::exchange(state->current, std::move(disposable));
        }
    }
    previous.Dispose();
}

Disposable SerialDisposable::Get() const {
    std::lock_guard lock(state->mutex);
    return state->current;
}

void SerialDisposable::Dispose() const {
    Disposable current;
    {
        std::lock_guard lock(state->mutex);
        state->disposed = true;
        current = std::move(state->current);
    }
    current.Dispose();
}

bool SerialDisposable::IsDisposed() const {
    std::lock_guard lock(state->mutex);
    return state->disposed;
}

Disposable SerialDisposable::AsDisposable() const {
    // The captured copy keeps the shared state alive as long as the handle's action exists.
    return Disposable([self = SerialDisposable(*this)] { self.Dispose(); });
}

} // namespace platform::rx

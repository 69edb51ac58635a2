#include "platform/rx/Disposable.h"

#include <atomic>
#include <mutex>

namespace platform::rx {

struct Disposable::State {
    std::mutex mutex;
    std::function<void()> onDispose;
    std::function<bool()> isFinished; // set once at construction, read-only afterwards
    std::atomic<bool> disposed{false};
};

Disposable::Disposable(std::function<void()> onDispose) : state(std::make_shared<State>()) {
    state->onDispose = std::move(onDispose);
}

Disposable::Disposable(std::function<void()> onDispose, std::function<bool()> isFinished)
    : Disposable(std::move(onDispose)) {
    state->isFinished = std::move(isFinished);
}

void Disposable::Dispose() const {
    if (!state || state->disposed.exchange(true)) {
        return;
    }
    std::function<void()> fn;
    {
        std::lock_guard lock(state->mutex);
        fn = std::move(state->onDispose);
    }
    if (fn) {
        fn();
    }
}

bool Disposable::IsDisposed() const {
    return !state || state->disposed.load() || (state->isFinished && state->isFinished());
}

} // namespace platform::rx

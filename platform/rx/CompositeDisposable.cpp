/*
 * Keeps a group of disposables that are released together. Copies of the group share one State,
 * whose mutex guards each access. Items are taken out under the lock but disposed after its
 * release, so a disposal may call back into the group without deadlock.
 */
#include "platform/rx/CompositeDisposable.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform::rx {

namespace {
constexpr std::size_t FIRST_PRUNE_AT = 16;
}

struct CompositeDisposable::State {
    mutable std::mutex mutex;
    std::vector<Disposable> items;
    std::size_t pruneAt = FIRST_PRUNE_AT;
    bool disposed = false;

    std::vector<Disposable> TakeAll(bool dispose) {
        std::lock_guard lock(mutex);
        disposed = disposed || dispose;
        pruneAt = FIRST_PRUNE_AT;
        return std::exchange(items, {});
    }
};

CompositeDisposable::CompositeDisposable() : state(std::make_shared<State>()) {}

void CompositeDisposable::Add(Disposable disposable) const {
    {
        std::lock_guard lock(state->mutex);
        if (!state->disposed) {
            // Drops entries already disposed elsewhere. If 10 of 16 survive, the next prune waits
            // for max(16, 20) = 20 items, so pruning stays rare as the list grows.
            if (state->items.size() >= state->pruneAt) {
                std::erase_if(state->items, [](const Disposable& d) { return d.IsDisposed(); });
                state->pruneAt = std::max(FIRST_PRUNE_AT, state->items.size() * 2);
            }
            state->items.push_back(std::move(disposable));
            return;
        }
    }
    // The group is already disposed, so a late arrival is released at once.
    disposable.Dispose();
}

void CompositeDisposable::Dispose() const {
    for (const Disposable& d : state->TakeAll(true)) {
        d.Dispose();
    }
}

void CompositeDisposable::Clear() const {
    for (const Disposable& d : state->TakeAll(false)) {
        d.Dispose();
    }
}

bool CompositeDisposable::IsDisposed() const {
    std::lock_guard lock(state->mutex);
    return state->disposed;
}

std::size_t CompositeDisposable::Count() const {
    std::lock_guard lock(state->mutex);
    return state->items.size();
}

Disposable CompositeDisposable::AsDisposable() const {
    return Disposable([self = CompositeDisposable(*this)] { self.Dispose(); });
}

} // namespace platform::rx

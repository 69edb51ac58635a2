#pragma once

#include "platform/rx/Disposable.h"

#include <cstddef>
#include <memory>

namespace platform::rx {

// A set of disposables ended together. Copies share the same set. Handles that have finished by
// themselves are dropped now and then, so a long-lived set of one-shot subscriptions stays small.
class CompositeDisposable {
public:
    CompositeDisposable();

    // Added after Dispose: disposed at once.
    void Add(Disposable disposable) const;
    // So that Disposable::AddTo(composite) works.
    void AddDisposable(Disposable disposable) const { Add(std::move(disposable)); }

    // Disposes everything held, now and later.
    void Dispose() const;
    // Disposes everything held and stays usable.
    void Clear() const;
    bool IsDisposed() const;
    std::size_t Count() const;

    // A handle that disposes this set.
    Disposable AsDisposable() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace platform::rx

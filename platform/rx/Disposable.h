#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform::rx {

// A handle that ends a subscription (or any resource) once. Copies share the same resource.
// Dropping a handle does not dispose it: only Dispose() does (or the owner it was added to).
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose);
    // isFinished tells, without disposing, that nothing is left to release (a subscription that
    // already ended by itself); owners holding many handles use it to drop dead ones.
    Disposable(std::function<void()> onDispose, std::function<bool()> isFinished);

    void Dispose() const;
    // True once disposed, for an empty handle, or when the resource has finished by itself.
    bool IsDisposed() const;

    // Ties this handle's lifetime to an owner that has AddDisposable(Disposable), such as a
    // runtime component (disposed when its object is destroyed) or a CompositeDisposable.
    template <class Owner> Disposable& AddTo(Owner& owner) {
        owner.AddDisposable(*this);
        return *this;
    }

    static Disposable Empty() { return Disposable(); }

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace platform::rx

#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform::rx {

// A handle that ends a subscription (or any resource) once. Copies share the same resource.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose);

    void Dispose() const;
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

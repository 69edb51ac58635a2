#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ObserverList.h"

#include <concepts>
#include <memory>
#include <utility>

namespace platform::rx {

// An observable value: keeps the current value and tells its subscribers of every change. A new
// subscriber gets the current value at once. Setting a value equal to the current one (for a
// type with ==) notifies nobody; SetValueAndForceNotify always notifies. Main thread only.
// Destroying the property ends nothing: its subscribers simply hear no more.
template <class T> class ReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() requires std::default_initializable<T> : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial);
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const override { return core->value; }
    void SetValue(T value);
    void SetValueAndForceNotify(T value);

    Observable<T> AsObservable() const override;
    bool HasObservers() const { return core->observers->HasObservers(); }

private:
    struct Core {
        explicit Core(T value) : value(std::move(value)) {}
        T value;
        std::shared_ptr<ObserverList<T>> observers = std::make_shared<ObserverList<T>>();
    };
    void Notify() const;

    std::shared_ptr<Core> core;
};

template <class T>
ReactiveProperty<T>::ReactiveProperty(T initial) : core(std::make_shared<Core>(std::move(initial))) {}

template <class T> void ReactiveProperty<T>::SetValue(T value) {
    if constexpr (std::equality_comparable<T>) {
        if (core->value == value) {
            return;
        }
    }
    core->value = std::move(value);
    Notify();
}

template <class T> void ReactiveProperty<T>::SetValueAndForceNotify(T value) {
    core->value = std::move(value);
    Notify();
}

template <class T> void ReactiveProperty<T>::Notify() const {
    // The stored value, not a copy: if a subscriber sets the property again, the later
    // subscribers of this round already see the newest value.
    auto keep = core;
    keep->observers->OnNext(keep->value);
}

template <class T> Observable<T> ReactiveProperty<T>::AsObservable() const {
    std::weak_ptr<Core> weak = core;
    return Observable<T>([weak](const Observer<T>& observer) {
        auto alive = weak.lock();
        if (!alive) {
            return Disposable();
        }
        Disposable subscription = alive->observers->Add(observer);
        observer.OnNext(alive->value);
        return subscription;
    });
}

} // namespace platform::rx

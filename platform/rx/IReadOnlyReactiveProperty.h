#pragma once

#include "platform/rx/Observable.h"

namespace platform::rx {

// A read-only view of an observable value: a new subscriber gets the current value at once,
// then every change.
template <class T> class IReadOnlyReactiveProperty {
public:
    virtual ~IReadOnlyReactiveProperty() = default;

    virtual const T& Value() const = 0;
    virtual Observable<T> AsObservable() const = 0;

    Disposable Subscribe(typename Observer<T>::NextFn onNext = {}, typename Observer<T>::ErrorFn onError = {},
                         typename Observer<T>::CompletedFn onCompleted = {}) const {
        return AsObservable().Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted));
    }
};

} // namespace platform::rx

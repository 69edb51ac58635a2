#pragma once

#include "platform/rx/Observable.h"

#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform::rx {

// A stream whose subscribe runs subscribe(observer); what it returns ends the work early.
template <class T>
Observable<T> Create(std::type_identity_t<std::function<Disposable(const Observer<T>&)>> subscribe) {
    return Observable<T>(std::move(subscribe));
}

// Builds the stream anew at each subscription.
template <class T> Observable<T> Defer(std::type_identity_t<std::function<Observable<T>()>> factory) {
    return Observable<T>([factory](const Observer<T>& observer) {
        return factory().Subscribe(Observer<T>::ForwardingTo(observer));
    });
}

// One value, then completion.
template <class T> Observable<std::decay_t<T>> Return(T&& value) {
    using V = std::decay_t<T>;
    return Observable<V>([value = V(std::forward<T>(value))](const Observer<V>& observer) {
        observer.OnNext(value);
        observer.OnCompleted();
        return Disposable();
    });
}

template <class T> Observable<T> Empty() {
    return Observable<T>([](const Observer<T>& observer) {
        observer.OnCompleted();
        return Disposable();
    });
}

template <class T> Observable<T> Never() {
    return Observable<T>([](const Observer<T>&) { return Disposable(); });
}

template <class T> Observable<T> Throw(std::exception_ptr error) {
    return Observable<T>([error](const Observer<T>& observer) {
        observer.OnError(error);
        return Disposable();
    });
}

template <class T, class E>
requires std::derived_from<E, std::exception> Observable<T> Throw(E exception) {
    return Throw<T>(std::make_exception_ptr(std::move(exception)));
}

// The two callbacks FromAsync hands to its start function.
template <class T> using AsyncValueFn = std::function<void(T)>;
using AsyncErrorFn = std::function<void(std::exception_ptr)>;

// A one-value stream over a callback API, such as a backend task completing on a worker thread.
// At each subscription start(onValue, onError) is called; onValue(v) emits v and completes,
// onError(e) fails the stream; whichever comes first wins, later calls are ignored, and both do
// nothing once the subscription is disposed. Values and errors arrive on the thread that calls
// the callbacks: add ObserveOnMainThread() before anything that touches main-thread state.
// Disposing does not cancel the underlying work.
template <class T>
Observable<T> FromAsync(std::type_identity_t<std::function<void(AsyncValueFn<T>, AsyncErrorFn)>> start) {
    return Observable<T>([start](const Observer<T>& observer) {
        start(
            [observer](T value) {
                observer.OnNext(value);
                observer.OnCompleted();
            },
            [observer](std::exception_ptr error) { observer.OnError(error); });
        return Disposable();
    });
}

} // namespace platform::rx

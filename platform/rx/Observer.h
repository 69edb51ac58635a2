/*
 * Wraps three callbacks in a value whose copies all act on one shared state. Values pass while
 * that state is not stopped; a terminal call first claims the stop, then runs its handler, then
 * releases the upstream, so later calls find the state stopped and return. A throwing onNext is
 * turned into the error path, and a throwing terminal handler is logged instead of reaching the
 * source.
 */
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/ErrorLog.h"
#include "platform/rx/ObserverLifetime.h"

#include <exception>
#include <functional>
#include <memory>

namespace platform::rx {

// The receiving end of one subscription: at most one terminal event, nothing after it or after
// dispose. An exception thrown by onNext becomes this observer's error; an error without an
// onError handler is logged. Copies share the same subscription; an Observer serves one
// subscription only.
template <class T> class Observer {
public:
    using NextFn = std::function<void(const T&)>;
    using ErrorFn = std::function<void(std::exception_ptr)>;
    using CompletedFn = std::function<void()>;

    explicit Observer(NextFn onNext = {}, ErrorFn onError = {}, CompletedFn onCompleted = {});

    // An observer that passes everything on to target.
    static Observer ForwardingTo(const Observer& target);

    void OnNext(const T& value) const;
    void OnError(std::exception_ptr error) const;
    void OnCompleted() const;
    bool IsStopped() const { return state->IsStopped(); }

    // Used by Observable::Subscribe.
    void SetUpstream(Disposable subscription) const { state->SetUpstream(std::move(subscription)); }
    void Dispose() const { state->Dispose(); }
    Disposable AsDisposable() const { return ObserverLifetime::HandleOf(state); }

private:
    struct State : ObserverLifetime {
        NextFn onNext;
        ErrorFn onError;
        CompletedFn onCompleted;
    };
    std::shared_ptr<State> state;
};

template <class T>
Observer<T>::Observer(NextFn onNext, ErrorFn onError, CompletedFn onCompleted)
    : state(std::make_shared<State>()) {
    state->onNext = std::move(onNext);
    state->onError = std::move(onError);
    state->onCompleted = std::move(onCompleted);
}

template <class T> Observer<T> Observer<T>::ForwardingTo(const Observer& target) {
    // The lambdas capture a copy of target that shares its state, so once target has stopped,
    // forwarded calls return without effect.
    return Observer([target](const T& value) { target.OnNext(value); },
                    [target](std::exception_ptr error) { target.OnError(error); },
                    [target] { target.OnCompleted(); });
}

template <class T> void Observer<T>::OnNext(const T& value) const {
    if (state->IsStopped()) {
        return;
    }
    try {
        if (state->onNext) {
            state->onNext(value);
        }
    } catch (...) {
        // Takes the same TryStop gate as other errors: if onNext disposed this observer before
        // throwing, the exception is dropped.
        OnError(std::current_exception());
    }
}

template <class T> void Observer<T>::OnError(std::exception_ptr error) const {
    // Claimed before the handler runs, so a handler that calls OnError or OnCompleted on this
    // observer again causes no second event.
    if (!state->TryStop()) {
        return;
    }
    if (state->onError) {
        try {
            state->onError(error);
        } catch (...) {
            LogError("stream error handler threw: " + ErrorMessage(std::current_exception()) +
                     " (while handling: " + ErrorMessage(error) + ")");
        }
    } else {
        LogError("unhandled stream error: " + ErrorMessage(error));
    }
    // Comes after the handler, so the upstream is still held while onError runs.
    state->ReleaseUpstream();
}

template <class T> void Observer<T>::OnCompleted() const {
    if (!state->TryStop()) {
        return;
    }
    // Without a handler a completion passes silently, while an unhandled error is logged.
    if (state->onCompleted) {
        try {
            state->onCompleted();
        } catch (...) {
            LogError("stream completion handler threw: " + ErrorMessage(std::current_exception()));
        }
    }
    state->ReleaseUpstream();
}

} // namespace platform::rx

#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/ObserverList.h"

#include <exception>
#include <memory>

namespace platform::rx {

// A hot stream pushed by hand: every value goes to the subscribers present at that moment (no
// current value). After completion or an error, a new subscriber gets that terminal event at
// once. Calls to OnNext/OnError/OnCompleted must not overlap (one thread at a time).
// Destroying the subject ends nothing: its subscribers simply hear no more.
template <class T> class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) const { observers->OnNext(value); }
    void OnError(std::exception_ptr error) const { observers->OnError(error); }
    void OnCompleted() const { observers->OnCompleted(); }

    Observable<T> AsObservable() const;
    Disposable Subscribe(typename Observer<T>::NextFn onNext = {}, typename Observer<T>::ErrorFn onError = {},
                         typename Observer<T>::CompletedFn onCompleted = {}) const {
        return AsObservable().Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted));
    }
    bool HasObservers() const { return observers->HasObservers(); }

private:
    std::shared_ptr<ObserverList<T>> observers = std::make_shared<ObserverList<T>>();
};

template <class T> Observable<T> Subject<T>::AsObservable() const {
    // Weak: a stream handed out must not keep the subject's subscribers alive.
    std::weak_ptr<ObserverList<T>> weak = observers;
    return Observable<T>([weak](const Observer<T>& observer) {
        auto list = weak.lock();
        return list ? list->Add(observer) : Disposable();
    });
}

} // namespace platform::rx

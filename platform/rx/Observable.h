#pragma once

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/FanIn.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/MainThreadGate.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Unit.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace platform::rx {

// A cold stream: each Subscribe runs the stream's work anew for that subscriber. Copies are
// cheap and share the same definition. Values arrive on whatever thread the source produces
// them (a backend task's worker, or the main thread); ObserveOnMainThread moves them.
//
// Lifetime: a subscription lives as long as its source can still deliver to it; the returned
// Disposable ends it early and never keeps it alive. After Dispose returns on the thread that
// delivers, no callback of that subscription runs again.
template <class T> class Observable {
public:
    using ValueType = T;
    using SubscribeFn = std::function<Disposable(const Observer<T>&)>;
    using NextFn = typename Observer<T>::NextFn;
    using ErrorFn = typename Observer<T>::ErrorFn;
    using CompletedFn = typename Observer<T>::CompletedFn;

    // An unset stream: subscribing to it fails with a std::logic_error.
    Observable() = default;
    // subscribe starts the work for one observer and returns what ends it.
    explicit Observable(SubscribeFn subscribe)
        : subscribeFn(std::make_shared<const SubscribeFn>(std::move(subscribe))) {}

    Disposable Subscribe(const Observer<T>& observer) const;
    // An error with no onError is logged. An exception thrown by onNext ends the subscription
    // with that error.
    Disposable Subscribe(NextFn onNext = {}, ErrorFn onError = {}, CompletedFn onCompleted = {}) const;

    // Operators. A lambda that throws ends the stream with that exception as its error.
    template <class F> auto Select(F selector) const;
    template <class F> auto Map(F selector) const { return Select(std::move(selector)); }
    template <class F> Observable<T> Where(F predicate) const;
    template <class F> Observable<T> Filter(F predicate) const { return Where(std::move(predicate)); }
    // Flat-map: every value starts selector(value); their values merged; done when all are.
    template <class F> auto SelectMany(F selector) const;
    // After this stream completes, continues with selector(last value); an empty stream just
    // completes.
    template <class F> auto ContinueWith(F selector) const;
    Observable<T> Do(NextFn onNext) const;
    Observable<T> DoOnError(ErrorFn onError) const;
    Observable<T> DoOnCompleted(CompletedFn onCompleted) const;
    // On error, continues with handler(error) instead.
    Observable<T> Catch(std::function<Observable<T>(std::exception_ptr)> handler) const;
    // The first value, then completion; completing without a value is an error.
    Observable<T> First() const;
    Observable<T> Take(int64_t count) const;
    Observable<T> Skip(int64_t count) const;
    Observable<T> DistinctUntilChanged() const;
    // Values, error and completion delivered on the main thread, in order (posted with
    // IScheduler::PostToMain; on the main thread with nothing queued, at once).
    Observable<T> ObserveOnMainThread() const;
    // action runs once when the subscription ends: completed, failed or disposed.
    Observable<T> Finally(std::function<void()> action) const;
    Observable<Unit> AsUnit() const;

private:
    // An observer of this stream that runs onNext and passes error and completion to down.
    template <class U, class Next> static Observer<T> Into(const Observer<U>& down, Next onNext);

    std::shared_ptr<const SubscribeFn> subscribeFn;
};

template <class T> Disposable Observable<T>::Subscribe(const Observer<T>& observer) const {
    Disposable upstream;
    if (!subscribeFn) {
        observer.OnError(std::make_exception_ptr(std::logic_error("subscribed to an unset Observable")));
    } else {
        try {
            upstream = (*subscribeFn)(observer);
        } catch (...) {
            observer.OnError(std::current_exception());
        }
    }
    observer.SetUpstream(std::move(upstream));
    return observer.AsDisposable();
}

template <class T>
Disposable Observable<T>::Subscribe(NextFn onNext, ErrorFn onError, CompletedFn onCompleted) const {
    return Subscribe(Observer<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
}

template <class T>
template <class U, class Next>
Observer<T> Observable<T>::Into(const Observer<U>& down, Next onNext) {
    return Observer<T>(
        std::move(onNext), [down](std::exception_ptr error) { down.OnError(error); },
        [down] { down.OnCompleted(); });
}

template <class T> template <class F> auto Observable<T>::Select(F selector) const {
    using U = std::decay_t<std::invoke_result_t<const F&, const T&>>;
    return Observable<U>([source = *this, selector](const Observer<U>& down) {
        return source.Subscribe(
            Into(down, [down, selector](const T& value) { down.OnNext(selector(value)); }));
    });
}

template <class T> template <class F> Observable<T> Observable<T>::Where(F predicate) const {
    return Observable<T>([source = *this, predicate](const Observer<T>& down) {
        return source.Subscribe(Into(down, [down, predicate](const T& value) {
            if (predicate(value)) {
                down.OnNext(value);
            }
        }));
    });
}

template <class T> template <class F> auto Observable<T>::SelectMany(F selector) const {
    using Inner = std::decay_t<std::invoke_result_t<const F&, const T&>>;
    using U = typename Inner::ValueType;

    struct State : FanIn<U> {
        using FanIn<U>::FanIn;

        // One of the streams (the source counts as one) has completed.
        void EndOne(std::optional<uint64_t> innerId) {
            this->Update([&] {
                if (innerId) {
                    inners.erase(*innerId);
                }
                if (--active == 0) {
                    this->Completed();
                }
            });
        }
        void DisposeAll() {
            std::unordered_map<uint64_t, Disposable> taken;
            Disposable outer;
            this->Update([&] {
                disposed = true;
                taken.swap(inners);
                outer = std::move(source);
            });
            outer.Dispose();
            for (auto& [id, d] : taken) {
                d.Dispose();
            }
        }

        int64_t active = 1;
        uint64_t nextId = 0;
        bool disposed = false;
        Disposable source;
        std::unordered_map<uint64_t, Disposable> inners;
    };

    return Observable<U>([source = *this, selector](const Observer<U>& down) {
        auto state = std::make_shared<State>(down);
        Disposable outer = source.Subscribe(Observer<T>(
            [state, selector](const T& value) {
                Inner inner = selector(value);
                uint64_t id = 0;
                bool disposed = false;
                state->Update([&] {
                    disposed = state->disposed;
                    if (!disposed) {
                        id = state->nextId++;
                        ++state->active;
                        state->inners.emplace(id, Disposable());
                    }
                });
                if (disposed) {
                    return;
                }
                Disposable subscription = inner.Subscribe(
                    Observer<U>([state](const U& v) { state->Update([&] { state->Next(v); }); },
                                [state](std::exception_ptr e) { state->Update([&] { state->Error(e); }); },
                                [state, id] { state->EndOne(id); }));
                bool kept = false;
                state->Update([&] {
                    auto it = state->inners.find(id);
                    kept = it != state->inners.end();
                    if (kept) {
                        it->second = subscription;
                    }
                });
                if (!kept) {
                    subscription.Dispose(); // already ended, or everything was disposed meanwhile
                }
            },
            [state](std::exception_ptr e) { state->Update([&] { state->Error(e); }); },
            [state] { state->EndOne(std::nullopt); }));
        bool disposedMeanwhile = false;
        state->Update([&] {
            disposedMeanwhile = state->disposed;
            if (!disposedMeanwhile) {
                state->source = outer;
            }
        });
        if (disposedMeanwhile) {
            outer.Dispose();
        }
        // Weak, so the handle never keeps the downstream alive (no cycle through down).
        std::weak_ptr<State> weak = state;
        return Disposable([weak] {
            if (auto alive = weak.lock()) {
                alive->DisposeAll();
            }
        });
    });
}

template <class T> template <class F> auto Observable<T>::ContinueWith(F selector) const {
    using Inner = std::decay_t<std::invoke_result_t<const F&, const T&>>;
    using U = typename Inner::ValueType;
    return Observable<U>([source = *this, selector](const Observer<U>& down) {
        CompositeDisposable subscriptions;
        auto last = std::make_shared<std::optional<T>>();
        subscriptions.Add(source.Subscribe(
            Observer<T>([last](const T& value) { *last = value; },
                        [down](std::exception_ptr error) { down.OnError(error); },
                        [down, last, selector, subscriptions] {
                            if (!last->has_value()) {
                                down.OnCompleted();
                                return;
                            }
                            Inner next;
                            try {
                                next = selector(**last);
                            } catch (...) {
                                down.OnError(std::current_exception());
                                return;
                            }
                            subscriptions.Add(next.Subscribe(Observer<U>::ForwardingTo(down)));
                        })));
        return subscriptions.AsDisposable();
    });
}

template <class T> Observable<T> Observable<T>::Do(NextFn onNext) const {
    return Observable<T>([source = *this, onNext](const Observer<T>& down) {
        return source.Subscribe(Into(down, [down, onNext](const T& value) {
            onNext(value);
            down.OnNext(value);
        }));
    });
}

template <class T> Observable<T> Observable<T>::DoOnError(ErrorFn onError) const {
    return Observable<T>([source = *this, onError](const Observer<T>& down) {
        return source.Subscribe(Observer<T>([down](const T& value) { down.OnNext(value); },
                                            [down, onError](std::exception_ptr error) {
                                                try {
                                                    onError(error);
                                                } catch (...) {
                                                    LogError("DoOnError action threw: " +
                                                             ErrorMessage(std::current_exception()));
                                                }
                                                down.OnError(error);
                                            },
                                            [down] { down.OnCompleted(); }));
    });
}

template <class T> Observable<T> Observable<T>::DoOnCompleted(CompletedFn onCompleted) const {
    return Observable<T>([source = *this, onCompleted](const Observer<T>& down) {
        return source.Subscribe(Observer<T>([down](const T& value) { down.OnNext(value); },
                                            [down](std::exception_ptr error) { down.OnError(error); },
                                            [down, onCompleted] {
                                                try {
                                                    onCompleted();
                                                } catch (...) {
                                                    down.OnError(std::current_exception());
                                                    return;
                                                }
                                                down.OnCompleted();
                                            }));
    });
}

template <class T>
Observable<T> Observable<T>::Catch(std::function<Observable<T>(std::exception_ptr)> handler) const {
    return Observable<T>([source = *this, handler](const Observer<T>& down) {
        CompositeDisposable subscriptions;
        subscriptions.Add(source.Subscribe(
            Observer<T>([down](const T& value) { down.OnNext(value); },
                        [down, handler, subscriptions](std::exception_ptr error) {
                            Observable<T> fallback;
                            try {
                                fallback = handler(error);
                            } catch (...) {
                                down.OnError(std::current_exception());
                                return;
                            }
                            subscriptions.Add(fallback.Subscribe(Observer<T>::ForwardingTo(down)));
                        },
                        [down] { down.OnCompleted(); })));
        return subscriptions.AsDisposable();
    });
}

template <class T> Observable<T> Observable<T>::First() const {
    return Observable<T>([source = *this](const Observer<T>& down) {
        return source.Subscribe(Observer<T>(
            [down](const T& value) {
                down.OnNext(value);
                down.OnCompleted();
            },
            [down](std::exception_ptr error) { down.OnError(error); },
            [down] {
                down.OnError(std::make_exception_ptr(
                    std::runtime_error("First: the stream completed without a value")));
            }));
    });
}

template <class T> Observable<T> Observable<T>::Take(int64_t count) const {
    return Observable<T>([source = *this, count](const Observer<T>& down) {
        if (count <= 0) {
            down.OnCompleted();
            return Disposable();
        }
        auto taken = std::make_shared<std::atomic<int64_t>>(0);
        return source.Subscribe(Into(down, [down, taken, count](const T& value) {
            int64_t index = taken->fetch_add(1);
            if (index < count) {
                down.OnNext(value);
            }
            if (index == count - 1) {
                down.OnCompleted();
            }
        }));
    });
}

template <class T> Observable<T> Observable<T>::Skip(int64_t count) const {
    return Observable<T>([source = *this, count](const Observer<T>& down) {
        auto seen = std::make_shared<std::atomic<int64_t>>(0);
        return source.Subscribe(Into(down, [down, seen, count](const T& value) {
            if (seen->load() >= count || seen->fetch_add(1) >= count) {
                down.OnNext(value);
            }
        }));
    });
}

template <class T> Observable<T> Observable<T>::DistinctUntilChanged() const {
    return Observable<T>([source = *this](const Observer<T>& down) {
        auto last = std::make_shared<std::optional<T>>();
        return source.Subscribe(Into(down, [down, last](const T& value) {
            if (last->has_value() && **last == value) {
                return;
            }
            *last = value;
            down.OnNext(value);
        }));
    });
}

template <class T> Observable<T> Observable<T>::ObserveOnMainThread() const {
    return Observable<T>([source = *this](const Observer<T>& down) {
        auto gate = std::make_shared<MainThreadGate>(RequireScheduler());
        return source.Subscribe(Observer<T>(
            [gate, down](const T& value) { gate->Run([down, value] { down.OnNext(value); }); },
            [gate, down](std::exception_ptr error) { gate->Run([down, error] { down.OnError(error); }); },
            [gate, down] { gate->Run([down] { down.OnCompleted(); }); }));
    });
}

template <class T> Observable<T> Observable<T>::Finally(std::function<void()> action) const {
    return Observable<T>([source = *this, action](const Observer<T>& down) {
        Disposable upstream = source.Subscribe(Observer<T>::ForwardingTo(down));
        // The downstream releases this when it ends, so it runs on completion, error or dispose.
        return Disposable([upstream, action] {
            upstream.Dispose();
            try {
                action();
            } catch (...) {
                LogError("Finally action threw: " + ErrorMessage(std::current_exception()));
            }
        });
    });
}

template <class T> Observable<Unit> Observable<T>::AsUnit() const {
    return Select([](const T&) { return Unit{}; });
}

} // namespace platform::rx

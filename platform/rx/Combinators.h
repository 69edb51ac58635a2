/*
 * Builds streams that listen to several sources and join their values by position, by latest
 * value, by last value or just as they come. The lambda given to Observable makes a fresh State
 * each time it runs, then subscribes to the sources in order. The callbacks hold that State by
 * shared_ptr and touch it only inside Update. Their subscriptions are gathered in a
 * CompositeDisposable and returned as one. A source may deliver while it is being subscribed, so
 * each State has its sizes set before the first Subscribe.
 */
#pragma once

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Factories.h"
#include "platform/rx/FanIn.h"
#include "platform/rx/Observable.h"

#include <concepts>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace platform::rx {

// Streams joined from several sources. The sources may deliver on different threads; the joined
// stream delivers one call at a time. The first error of any source is the joined stream's error.

// selector(latest a, latest b) each time either source produces, once both have produced one.
// Completes when both have completed, or when one completes without having produced anything.
template <class A, class B, class F>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, F selector) {
    using R = std::decay_t<std::invoke_result_t<const F&, const A&, const B&>>;
    return Observable<R>([a, b, selector](const Observer<R>& down) {
        struct State : FanIn<R> {
            using FanIn<R>::FanIn;
            // Empty until the source has produced, which the completion checks below rely on.
            std::optional<A> first;
            std::optional<B> second;
            int completed = 0;
        };
        auto state = std::make_shared<State>(down);
        // Passes on copies, since each latest value is needed again for the next combination. With
        // a sum as selector, a=1, b=10, a=2, b=20 gives 11, 12, 22; a=1 alone gives nothing.
        auto combine = [state, selector] {
            if (state->first && state->second) {
                state->NextFrom([selector, x = *state->first, y = *state->second] { return selector(x, y); });
            }
        };
        auto fail = [state](std::exception_ptr e) { state->Update([&] { state->Error(e); }); };
        CompositeDisposable subscriptions;
        // a goes first: if it sends 1, 2, 3 during Subscribe, only 3 is left to meet b's first
        // value.
        subscriptions.Add(a.Subscribe(Observer<A>(
            [state, combine](const A& v) {
                state->Update([&] {
                    state->first = v;
                    combine();
                });
            },
            fail,
            [state] {
                state->Update([&] {
                    // The count goes up even when the second test decides. A source that ended
                    // empty can never supply its half, so there is nothing to wait for; one that
                    // ended after a value keeps taking part with that last value.
                    if (++state->completed == 2 || !state->first)
                        state->Completed();
                });
            })));
        subscriptions.Add(b.Subscribe(Observer<B>(
            [state, combine](const B& v) {
                state->Update([&] {
                    state->second = v;
                    combine();
                });
            },
            fail,
            [state] {
                state->Update([&] {
                    if (++state->completed == 2 || !state->second)
                        state->Completed();
                });
            })));
        return subscriptions.AsDisposable();
    });
}

// The latest value of every source, in source order, each time one produces, once all have
// produced one. No sources: completes at once.
template <class T> Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources) {
    using R = std::vector<T>;
    // Without sources no callback would ever run, so the stream would never complete.
    if (sources.empty()) {
        return Empty<R>();
    }
    return Observable<R>([sources](const Observer<R>& down) {
        struct State : FanIn<R> {
            using FanIn<R>::FanIn;
            std::vector<std::optional<T>> latest;
            // Number of filled slots in latest, which saves a scan of all slots on each value.
            std::size_t withValue = 0;
            std::size_t completed = 0;
        };
        auto state = std::make_shared<State>(down);
        // Each callback indexes its slot and compares with the size, so all slots must exist
        // before a source can deliver.
        state->latest.resize(sources.size());
        CompositeDisposable subscriptions;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            subscriptions.Add(sources[i].Subscribe(Observer<T>(
                [state, i](const T& v) {
                    state->Update([&] {
                        // Counts a source just once, at its first value. With three sources, two
                        // values from the first leave withValue at 1.
                        if (!state->latest[i]) {
                            ++state->withValue;
                        }
                        state->latest[i] = v;
                        if (state->withValue == state->latest.size()) {
                            R values;
                            values.reserve(state->latest.size());
                            // Copied, not moved: the slots stay filled for the next vector.
                            for (const auto& latest : state->latest) {
                                values.push_back(*latest);
                            }
                            state->Next(std::move(values));
                        }
                    });
                },
                [state](std::exception_ptr e) { state->Update([&] { state->Error(e); }); },
                [state, i] {
                    state->Update([&] {
                        // Ends early when this source never produced, as withValue can then no
                        // longer reach the size.
                        if (++state->completed == state->latest.size() || !state->latest[i]) {
                            state->Completed();
                        }
                    });
                })));
        }
        return subscriptions.AsDisposable();
    });
}

// Pairs the n-th value of a with the n-th value of b. Completes when a source has completed and
// none of its values wait for a partner.
template <class A, class B, class F> auto Zip(const Observable<A>& a, const Observable<B>& b, F selector) {
    using R = std::decay_t<std::invoke_result_t<const F&, const A&, const B&>>;
    return Observable<R>([a, b, selector](const Observer<R>& down) {
        struct State : FanIn<R> {
            using FanIn<R>::FanIn;
            // Values waiting for a partner. Once pair() has returned, at least one of the two
            // queues is empty.
            std::deque<A> first;
            std::deque<B> second;
            bool firstDone = false;
            bool secondDone = false;
        };
        auto state = std::make_shared<State>(down);
        auto pair = [state, selector] {
            while (!state->first.empty() && !state->second.empty()) {
                // The values move into the closure, which owns them, so popping the emptied fronts
                // afterwards doesn't affect it.
                state->NextFrom([selector, x = std::move(state->first.front()),
                                 y = std::move(state->second.front())] { return selector(x, y); });
                state->first.pop_front();
                state->second.pop_front();
            }
            // Tested after pairing and on every value, not just on completion: if a sends 1 and
            // completes, the 1 still waits, and the stream ends only when b's value takes it. If b
            // completes after one value while a has sent three, the other two are dropped.
            if ((state->firstDone && state->first.empty()) || (state->secondDone && state->second.empty())) {
                state->Completed();
            }
        };
        auto fail = [state](std::exception_ptr e) { state->Update([&] { state->Error(e); }); };
        CompositeDisposable subscriptions;
        subscriptions.Add(a.Subscribe(Observer<A>(
            [state, pair](const A& v) {
                state->Update([&] {
                    state->first.push_back(v);
                    pair();
                });
            },
            fail,
            [state, pair] {
                state->Update([&] {
                    state->firstDone = true;
                    pair();
                });
            })));
        subscriptions.Add(b.Subscribe(Observer<B>(
            [state, pair](const B& v) {
                state->Update([&] {
                    state->second.push_back(v);
                    pair();
                });
            },
            fail,
            [state, pair] {
                state->Update([&] {
                    state->secondDone = true;
                    pair();
                });
            })));
        return subscriptions.AsDisposable();
    });
}

// The n-th values of all sources as one vector, in source order. No sources: completes at once.
template <class T> Observable<std::vector<T>> Zip(std::vector<Observable<T>> sources) {
    using R = std::vector<T>;
    if (sources.empty()) {
        return Empty<R>();
    }
    return Observable<R>([sources](const Observer<R>& down) {
        struct State : FanIn<R> {
            using FanIn<R>::FanIn;
            std::vector<std::deque<T>> queued;
            std::vector<bool> done;

            void Pair() {
                // One empty queue is enough to hold the whole row back.
                auto ready = [this] {
                    for (const auto& q : queued) {
                        if (q.empty()) {
                            return false;
                        }
                    }
                    return true;
                };
                // With queues [1, 2], [5] and [7, 8] one pass emits {1, 5, 7} and leaves [2], []
                // and [8], so the loop stops.
                while (ready()) {
                    R values;
                    values.reserve(queued.size());
                    for (auto& q : queued) {
                        values.push_back(std::move(q.front()));
                        q.pop_front();
                    }
                    // The this-> is required, because FanIn<R> depends on a template parameter and
                    // its members aren't found by plain name.
                    this->Next(std::move(values));
                }
                // A finished source with nothing queued can fill no further row, whatever the
                // others still hold. The return keeps Completed to one call per pass.
                for (std::size_t i = 0; i < queued.size(); ++i) {
                    if (done[i] && queued[i].empty()) {
                        this->Completed();
                        return;
                    }
                }
            }
        };
        auto state = std::make_shared<State>(down);
        // Both vectors get one slot per source before any subscription, as Pair walks them
        // together.
        state->queued.resize(sources.size());
        state->done.resize(sources.size(), false);
        CompositeDisposable subscriptions;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            subscriptions.Add(sources[i].Subscribe(Observer<T>(
                [state, i](const T& v) {
                    state->Update([&] {
                        state->queued[i].push_back(v);
                        state->Pair();
                    });
                },
                [state](std::exception_ptr e) { state->Update([&] { state->Error(e); }); },
                [state, i] {
                    state->Update([&] {
                        state->done[i] = true;
                        state->Pair();
                    });
                })));
        }
        return subscriptions.AsDisposable();
    });
}

// Waits for every source to complete, then emits the last value of each, in source order, and
// completes. A source that completes without a value fails the whole. No sources: one empty
// vector.
template <class T> Observable<std::vector<T>> WhenAll(std::vector<Observable<T>> sources) {
    using R = std::vector<T>;
    // Yields a value, unlike the Empty used by the other joins: zero sources have all finished,
    // with zero results.
    if (sources.empty()) {
        return Return(R{});
    }
    return Observable<R>([sources](const Observer<R>& down) {
        struct State : FanIn<R> {
            using FanIn<R>::FanIn;
            // Overwritten by each value; nothing is passed on until the last source completes.
            std::vector<std::optional<T>> last;
            std::size_t completed = 0;
        };
        auto state = std::make_shared<State>(down);
        state->last.resize(sources.size());
        CompositeDisposable subscriptions;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            subscriptions.Add(sources[i].Subscribe(
                Observer<T>([state, i](const T& v) { state->Update([&] { state->last[i] = v; }); },
                            [state](std::exception_ptr e) { state->Update([&] { state->Error(e); }); },
                            [state, i] {
                                state->Update([&] {
                                    // Fails at once, without waiting for the others, since this
                                    // slot could never be filled.
                                    if (!state->last[i]) {
                                        state->Error(std::make_exception_ptr(std::runtime_error(
                                            "WhenAll: a stream completed without a value")));
                                        return;
                                    }
                                    // With three sources the first two completions return here,
                                    // and the third goes on to emit. Every slot is filled by then,
                                    // because a source without a value has left through the error
                                    // above.
                                    if (++state->completed < state->last.size()) {
                                        return;
                                    }
                                    R values;
                                    values.reserve(state->last.size());
                                    for (const auto& last : state->last) {
                                        values.push_back(*last);
                                    }
                                    state->Next(std::move(values));
                                    state->Completed();
                                });
                            })));
        }
        return subscriptions.AsDisposable();
    });
}

// Every value of every source as it comes; completes when all sources have completed.
template <class T> Observable<T> Merge(std::vector<Observable<T>> sources) {
    if (sources.empty()) {
        return Empty<T>();
    }
    return Observable<T>([sources](const Observer<T>& down) {
        struct State : FanIn<T> {
            using FanIn<T>::FanIn;
            std::size_t completed = 0;
            // Fixed before subscribing. If it grew with each subscription, a first source that
            // completes during Subscribe would match 1 of 1 and end the stream before the others
            // were heard.
            std::size_t count = 0;
        };
        auto state = std::make_shared<State>(down);
        state->count = sources.size();
        CompositeDisposable subscriptions;
        for (const auto& source : sources) {
            subscriptions.Add(source.Subscribe(
                Observer<T>([state](const T& v) { state->Update([&] { state->Next(v); }); },
                            [state](std::exception_ptr e) { state->Update([&] { state->Error(e); }); },
                            [state] {
                                state->Update([&] {
                                    if (++state->completed == state->count) {
                                        state->Completed();
                                    }
                                });
                            })));
        }
        return subscriptions.AsDisposable();
    });
}

// Lets callers list the sources as arguments. The constraint demands that each is exactly
// Observable<T>, with no conversion, and the call then lands in the vector overload.
template <class T, class... Rest>
requires(std::same_as<Rest, Observable<T>>&&...) Observable<T> Merge(const Observable<T>& first,
                                                                     const Rest&... rest) {
    return Merge(std::vector<Observable<T>>{first, rest...});
}

} // namespace platform::rx

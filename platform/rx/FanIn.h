#pragma once

#include "platform/rx/EmitQueue.h"
#include "platform/rx/Observer.h"

#include <exception>
#include <functional>
#include <mutex>
#include <utility>

namespace platform::rx {

// Shared state of an operator that joins several sources into one downstream observer. Each
// source event changes the state under one lock and queues its downstream calls, which run in
// that order outside the lock (see EmitQueue). Operators derive their own state from it.
template <class R> class FanIn {
public:
    explicit FanIn(const Observer<R>& down) : down(down) {}

    // Runs change under the lock, then delivers what it queued.
    template <class F> void Update(F change) {
        {
            std::lock_guard lock(mutex);
            change();
        }
        queue.Drain();
    }

    // Call inside Update.
    void Next(R value) {
        queue.Enqueue([d = down, v = std::move(value)] { d.OnNext(v); });
    }
    // produce runs outside the lock, in order; if it throws, that is the stream's error.
    void NextFrom(std::function<R()> produce) {
        queue.Enqueue([d = down, produce = std::move(produce)] {
            try {
                d.OnNext(produce());
            } catch (...) {
                d.OnError(std::current_exception());
            }
        });
    }
    void Error(std::exception_ptr error) {
        queue.Enqueue([d = down, error] { d.OnError(error); });
    }
    void Completed() {
        queue.Enqueue([d = down] { d.OnCompleted(); });
    }

private:
    Observer<R> down;
    EmitQueue queue;
    std::mutex mutex;
};

} // namespace platform::rx

#pragma once

#include "platform/backend/TaskCancelledError.h"
#include "platform/backend/Unit.h"
#include "platform/backend/WorkerPool.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::backend {

enum class TaskStatus { Pending, Completed, Faulted, Cancelled };

template <typename T> class Task;
template <typename T> class TaskCompletionSource;

namespace detail {

template <typename T> struct TaskState {
    WorkerPool* pool = nullptr;
    std::mutex mutex;
    std::condition_variable done;
    TaskStatus status = TaskStatus::Pending;
    std::optional<T> result;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
    bool claimed = false;
};

} // namespace detail

// A one-shot result that completes on a worker of its pool, never on the thread that started it,
// even when the result is known at once. Completed ok, faulted with an error (usually a
// BackendError), or cancelled (Result() throws TaskCancelledError). Continuations run on a worker.
// Copies share the same result.
template <typename T> class Task {
public:
    Task() = default;

    // Runs fn on a worker and completes with what it returns; an exception faults the task,
    // TaskCancelledError cancels it.
    template <typename Fn> static Task Run(WorkerPool& pool, Fn fn);
    static Task FromResult(WorkerPool& pool, T value);
    static Task FromError(WorkerPool& pool, std::exception_ptr error);
    static Task FromCancelled(WorkerPool& pool);

    bool IsValid() const { return state != nullptr; }
    TaskStatus Status() const;
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }   // any final state
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Cancelled; }

    // The value; rethrows the error of a faulted task, TaskCancelledError for a cancelled one,
    // std::logic_error while pending.
    const T& Result() const;
    // The error of a faulted task (a TaskCancelledError for a cancelled one), else null.
    std::exception_ptr Error() const;

    // Runs fn(task) on a worker once this task is final; fn's result (or exception) completes the
    // returned task. fn returning a Task<U> gives a Task<U> that follows it.
    template <typename Fn> auto ContinueWith(Fn fn) const;

    // Blocks until final. For tests and start-up tools only; never on the main thread of the app.
    void Wait() const;
    bool WaitFor(std::chrono::milliseconds timeout) const;

    WorkerPool& Pool() const { return *state->pool; }

private:
    friend class TaskCompletionSource<T>;
    template <typename> friend class Task;
    explicit Task(std::shared_ptr<detail::TaskState<T>> value) : state(std::move(value)) {}
    void AddContinuation(std::function<void()> fn) const;

    std::shared_ptr<detail::TaskState<T>> state;
};

// The producer side of a Task. The first of SetResult/SetError/SetCancelled wins; later calls
// return false. The completion is handed to a worker when called from a non-worker thread.
template <typename T> class TaskCompletionSource {
public:
    explicit TaskCompletionSource(WorkerPool& pool) : state(std::make_shared<detail::TaskState<T>>()) {
        state->pool = &pool;
    }

    Task<T> GetTask() const { return Task<T>(state); }
    bool SetResult(T value) { return Finish(TaskStatus::Completed, std::move(value), nullptr); }
    bool SetError(std::exception_ptr error) { return Finish(TaskStatus::Faulted, std::nullopt, std::move(error)); }
    bool SetCancelled(const std::string& message = "Cancel") {
        return Finish(TaskStatus::Cancelled, std::nullopt, std::make_exception_ptr(TaskCancelledError(message)));
    }
    // Completes from the exception in flight: cancelled for TaskCancelledError, else faulted.
    bool SetCurrentException();

private:
    bool Finish(TaskStatus status, std::optional<T> value, std::exception_ptr error);

    std::shared_ptr<detail::TaskState<T>> state;
};

// ---- implementation ----

namespace detail {
template <typename X> struct IsTask : std::false_type {};
template <typename X> struct IsTask<Task<X>> : std::true_type {};
template <typename X> struct TaskValue { using type = X; };
template <typename X> struct TaskValue<Task<X>> { using type = X; };
} // namespace detail

template <typename T> bool TaskCompletionSource<T>::SetCurrentException() {
    try {
        throw;
    } catch (const TaskCancelledError&) {
        return Finish(TaskStatus::Cancelled, std::nullopt, std::current_exception());
    } catch (...) {
        return Finish(TaskStatus::Faulted, std::nullopt, std::current_exception());
    }
}

template <typename T>
bool TaskCompletionSource<T>::Finish(TaskStatus status, std::optional<T> value, std::exception_ptr error) {
    {
        std::lock_guard lock(state->mutex);
        if (state->claimed) return false;
        state->claimed = true;
    }
    auto target = state;
    auto apply = [target, status, value = std::move(value), error]() mutable {
        std::vector<std::function<void()>> run;
        {
            std::lock_guard lock(target->mutex);
            target->status = status;
            target->result = std::move(value);
            target->error = error;
            run.swap(target->continuations);
        }
        target->done.notify_all();
        // A pool that is shutting down refuses them: they run here, so no follower waits forever.
        for (auto& fn : run) {
            if (!target->pool->Post(fn)) fn();
        }
    };
    if (target->pool->IsWorkerThread() || !target->pool->Post(apply)) {
        // On a worker already, or the pool is shut down (no worker will ever run it).
        apply();
    }
    return true;
}

template <typename T> template <typename Fn> Task<T> Task<T>::Run(WorkerPool& pool, Fn fn) {
    TaskCompletionSource<T> source(pool);
    Task<T> task = source.GetTask();
    bool posted = pool.Post([source, fn = std::move(fn)]() mutable {
        try {
            source.SetResult(fn());
        } catch (...) {
            source.SetCurrentException();
        }
    });
    if (!posted) source.SetCancelled("Backend shut down");
    return task;
}

template <typename T> Task<T> Task<T>::FromResult(WorkerPool& pool, T value) {
    TaskCompletionSource<T> source(pool);
    source.SetResult(std::move(value));
    return source.GetTask();
}

template <typename T> Task<T> Task<T>::FromError(WorkerPool& pool, std::exception_ptr error) {
    TaskCompletionSource<T> source(pool);
    source.SetError(std::move(error));
    return source.GetTask();
}

template <typename T> Task<T> Task<T>::FromCancelled(WorkerPool& pool) {
    TaskCompletionSource<T> source(pool);
    source.SetCancelled();
    return source.GetTask();
}

template <typename T> TaskStatus Task<T>::Status() const {
    std::lock_guard lock(state->mutex);
    return state->status;
}

template <typename T> const T& Task<T>::Result() const {
    std::lock_guard lock(state->mutex);
    switch (state->status) {
    case TaskStatus::Pending: throw std::logic_error("Task result read while pending");
    case TaskStatus::Completed: return *state->result;
    default: std::rethrow_exception(state->error);
    }
}

template <typename T> std::exception_ptr Task<T>::Error() const {
    std::lock_guard lock(state->mutex);
    return state->error;
}

template <typename T> void Task<T>::AddContinuation(std::function<void()> fn) const {
    {
        std::lock_guard lock(state->mutex);
        if (state->status == TaskStatus::Pending) {
            state->continuations.push_back(std::move(fn));
            return;
        }
    }
    if (!state->pool->Post(fn)) fn();
}

template <typename T> template <typename Fn> auto Task<T>::ContinueWith(Fn fn) const {
    using R = std::invoke_result_t<Fn&, const Task<T>&>;
    using U = typename detail::TaskValue<std::conditional_t<std::is_void_v<R>, Unit, R>>::type;
    TaskCompletionSource<U> source(*state->pool);
    Task<T> self = *this;
    AddContinuation([source, self, fn = std::move(fn)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                fn(self);
                source.SetResult(Unit{});
            } else if constexpr (detail::IsTask<R>::value) {
                R inner = fn(self);
                inner.AddContinuation([source, inner]() mutable {
                    try {
                        source.SetResult(inner.Result());
                    } catch (...) {
                        source.SetCurrentException();
                    }
                });
            } else {
                source.SetResult(fn(self));
            }
        } catch (...) {
            source.SetCurrentException();
        }
    });
    return source.GetTask();
}

template <typename T> void Task<T>::Wait() const {
    std::unique_lock lock(state->mutex);
    state->done.wait(lock, [&] { return state->status != TaskStatus::Pending; });
}

template <typename T> bool Task<T>::WaitFor(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state->mutex);
    return state->done.wait_for(lock, timeout, [&] { return state->status != TaskStatus::Pending; });
}

} // namespace platform::backend

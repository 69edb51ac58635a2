#pragma once

#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "platform/backend/Task.h"
#include "platform/rx/Factories.h"
#include "platform/rx/Observable.h"

#include <exception>
#include <functional>
#include <string>
#include <type_traits>

namespace foundation {

// Backend tasks as one-value streams. The task is started at each subscription (never when the
// stream is made), and its completion is mapped on the worker that completes it: services do
// their result mapping there, repositories add ObserveOnMainThread() before a pod or view sees
// anything.
class TaskExtension {
public:
    // mapping(task) runs on the worker once the task is final; its result is the stream's value
    // and an exception it throws is the stream's error.
    template <class T, class Mapping>
    static auto ToObservable(std::function<platform::backend::Task<T>()> start, Mapping mapping);

    // The task's value; a cancelled task fails with a plain error cancelMessage, a faulted one
    // with the task's own error.
    template <class T>
    static platform::rx::Observable<T> ToObservable(std::function<platform::backend::Task<T>()> start,
                                                    std::string cancelMessage = ErrorCodeBand::CANCEL_MESSAGE);
};

template <class T, class Mapping>
auto TaskExtension::ToObservable(std::function<platform::backend::Task<T>()> start, Mapping mapping) {
    using U = std::decay_t<std::invoke_result_t<Mapping&, const platform::backend::Task<T>&>>;
    return platform::rx::FromAsync<U>(
        [start = std::move(start), mapping = std::move(mapping)](platform::rx::AsyncValueFn<U> onValue,
                                                                 platform::rx::AsyncErrorFn onError) {
            platform::backend::Task<T> task = start();
            task.ContinueWith([mapping, onValue, onError](const platform::backend::Task<T>& done) {
                std::exception_ptr failure;
                try {
                    U value = mapping(done);
                    onValue(std::move(value));
                    return;
                } catch (...) {
                    failure = std::current_exception();
                }
                onError(failure);
            });
        });
}

template <class T>
platform::rx::Observable<T> TaskExtension::ToObservable(std::function<platform::backend::Task<T>()> start,
                                                        std::string cancelMessage) {
    return ToObservable<T>(std::move(start), [cancelMessage](const platform::backend::Task<T>& done) -> T {
        if (done.IsCanceled()) {
            std::rethrow_exception(BackendErrorExtension::PlainError(cancelMessage));
        }
        return done.Result();
    });
}

} // namespace foundation

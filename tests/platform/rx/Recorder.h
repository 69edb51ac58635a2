/*
 * Gives the tests two ways to look at results: Recorder stores what a subscription delivers, and
 * ErrorLogCapture collects messages sent to the error log.
 */
#pragma once

#include "platform/rx/ErrorLog.h"
#include "platform/rx/Observable.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

namespace platform::rx::testing {

// Records what one subscription receives.
template <class T> struct Recorder {
    std::vector<T> values;
    std::vector<std::string> errors;
    int completed = 0;

    // The handlers keep a pointer to this Recorder and write without a lock, so it must stay in
    // place while the subscription can deliver, and events must not arrive on two threads at once.
    Disposable SubscribeTo(const Observable<T>& stream) {
        return stream.Subscribe([this](const T& v) { values.push_back(v); },
                                [this](std::exception_ptr e) { errors.push_back(ErrorMessage(e)); },
                                [this] { ++completed; });
    }
};

// Captures the rx error log for the lifetime of the object.
class ErrorLogCapture {
public:
    ErrorLogCapture() {
        SetErrorLog([this](const std::string& message) {
            std::lock_guard lock(mutex);
            lines.push_back(message);
        });
    }
    // The installed handler points to this object and has to go first.
    ~ErrorLogCapture() { SetErrorLog({}); }

    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

} // namespace platform::rx::testing

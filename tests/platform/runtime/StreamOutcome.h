#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/rx/Observable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>

// What a one-value stream ended with.
template <class T> struct StreamOutcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool ended = false;
    // Every value came on the thread that subscribed: the test's, which is the runtime's main thread.
    bool deliveredOnMain = true;
};

// Subscribes and fills the outcome as the stream delivers; shared, so a late delivery finds it alive.
template <class T> std::shared_ptr<StreamOutcome<T>> RecordOutcome(const platform::rx::Observable<T>& stream) {
    auto outcome = std::make_shared<StreamOutcome<T>>();
    stream.Subscribe(
        [outcome, subscriber = std::this_thread::get_id()](const T& value) {
            outcome->value = value;
            outcome->deliveredOnMain = outcome->deliveredOnMain && std::this_thread::get_id() == subscriber;
        },
        [outcome](std::exception_ptr error) {
            outcome->error = error;
            outcome->ended = true;
        },
        [outcome] { outcome->ended = true; });
    return outcome;
}

// Runs frames until done() or the limit; workers complete in real time, so a millisecond passes
// between frames. Gives done() at the end.
template <class Done>
bool PumpFramesUntil(platform::runtime::Runtime& runtime, Done done, std::chrono::seconds limit = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Subscribes and runs frames until the stream ends; one that does not end fails the test.
template <class T>
StreamOutcome<T> AwaitOutcome(platform::runtime::Runtime& runtime, const platform::rx::Observable<T>& stream) {
    auto outcome = RecordOutcome(stream);
    PumpFramesUntil(runtime, [&] { return outcome->ended; });
    EXPECT_TRUE(outcome->ended) << "the stream did not end";
    return *outcome;
}

// Subscribes and runs at most `frames` frames, 2 ms apart, until the stream ends.
template <class T>
StreamOutcome<T> RunFramesUntilEnd(platform::runtime::Runtime& runtime, const platform::rx::Observable<T>& stream, int frames) {
    auto outcome = RecordOutcome(stream);
    for (int i = 0; i < frames && !outcome->ended; ++i) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return *outcome;
}

// The error's text; empty for no error or one that is not a std::exception.
inline std::string ErrorText(std::exception_ptr error) {
    if (!error) {
        return "";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "";
    }
}

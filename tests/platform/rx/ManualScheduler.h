#pragma once

#include "platform/rx/IScheduler.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::rx::testing {

// A frame loop stepped by hand: each Frame() advances the clock, drains what was posted to the
// main thread, then runs the frame callbacks. The thread that creates it is the main thread.
// Installs itself for its lifetime.
class ManualScheduler : public IScheduler {
public:
    ManualScheduler() { InstallScheduler(this); }
    ~ManualScheduler() override { InstallScheduler(nullptr); }

    void PostToMain(std::function<void()> fn) override {
        {
            std::lock_guard lock(mutex);
            posted.push_back(std::move(fn));
        }
        postedChanged.notify_all();
    }
    bool IsMainThread() const override { return std::this_thread::get_id() == mainThread; }
    int64_t NowMicros() const override { return scaledNow; }
    int64_t UnscaledNowMicros() const override { return unscaledNow; }
    int64_t FrameCount() const override { return frameCount; }

    uint64_t AddFrameCallback(std::function<void()> fn) override {
        uint64_t id = nextId++;
        callbacks.emplace(id, std::make_shared<std::function<void()>>(std::move(fn)));
        return id;
    }
    void RemoveFrameCallback(uint64_t id) override { callbacks.erase(id); }

    void Frame(std::chrono::microseconds delta = std::chrono::microseconds(16'000)) {
        ++frameCount;
        unscaledNow += delta.count();
        scaledNow += static_cast<int64_t>(static_cast<double>(delta.count()) * timeScale);
        DrainPosted();
        // Only callbacks present at the start of the stage run; removed ones are skipped.
        auto present = callbacks;
        for (auto& [id, fn] : present) {
            if (callbacks.count(id) != 0) {
                (*fn)();
            }
        }
    }

    void DrainPosted() {
        for (;;) {
            std::function<void()> fn;
            {
                std::lock_guard lock(mutex);
                if (posted.empty()) {
                    return;
                }
                fn = std::move(posted.front());
                posted.pop_front();
            }
            fn();
        }
    }

    // Waits (from the main thread) until something has been posted, for worker tests.
    bool WaitForPosted(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
        std::unique_lock lock(mutex);
        return postedChanged.wait_for(lock, timeout, [this] { return !posted.empty(); });
    }

    void SetTimeScale(double scale) { timeScale = scale; }
    std::size_t FrameCallbackCount() const { return callbacks.size(); }

private:
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable postedChanged;
    std::deque<std::function<void()>> posted;
    std::map<uint64_t, std::shared_ptr<std::function<void()>>> callbacks;
    uint64_t nextId = 1;
    int64_t frameCount = 0;
    int64_t scaledNow = 0;
    int64_t unscaledNow = 0;
    double timeScale = 1.0;
};

} // namespace platform::rx::testing

#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::runtime {

// Queue of work for the main thread. Post from any thread; the frame loop drains it once a frame.
// Work posted while draining runs in the next frame, so a self-posting callback cannot spin.
class Dispatcher {
public:
    Dispatcher() : mainThread(std::this_thread::get_id()) {}

    void Post(std::function<void()> work);
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }
    bool IsEmpty() const;
    size_t PendingCount() const;

    // Main thread only; each item runs guarded.
    void Drain();

private:
    std::thread::id mainThread;
    mutable std::mutex mutex;
    std::vector<std::function<void()>> queue;
};

} // namespace platform::runtime

#pragma once

#include <cstdint>
#include <functional>

namespace platform::rx {

// What the streams need of the frame loop. The runtime installs its own at start-up; tests may
// install a manual one. Times are the frame clock's, in microseconds.
class IScheduler {
public:
    virtual ~IScheduler() = default;

    // Runs fn on the main thread during the next drain of the dispatcher, in the order posted;
    // callable from any thread.
    virtual void PostToMain(std::function<void()> fn) = 0;
    virtual bool IsMainThread() const = 0;

    // Scaled frame time (follows time scale) and unscaled real/virtual time.
    virtual int64_t NowMicros() const = 0;
    virtual int64_t UnscaledNowMicros() const = 0;
    virtual int64_t FrameCount() const = 0;

    // Called once per frame, on the main thread, in the timers stage (after the dispatcher
    // drain, before component updates). Returns an id for RemoveFrameCallback. Both are called
    // on the main thread only, also from inside a frame callback: a callback added during the
    // timers stage first runs on the next frame; a removed one is never called again, and a
    // callback may remove itself (it must stay alive until it returns).
    virtual uint64_t AddFrameCallback(std::function<void()> fn) = 0;
    virtual void RemoveFrameCallback(uint64_t id) = 0;
};

// The installed scheduler; nullptr until one is installed.
IScheduler* CurrentScheduler();
void InstallScheduler(IScheduler* scheduler);

// The installed scheduler, or a std::logic_error when none is installed (streams that need the
// frame loop turn that into their error).
IScheduler& RequireScheduler();

} // namespace platform::rx

#pragma once

#include "platform/rx/IScheduler.h"

#include <atomic>
#include <functional>
#include <memory>

namespace platform::rx {

// Moves the calls of one subscription to the main thread, keeping their order. A call made on
// the main thread while nothing of this subscription is queued runs at once.
class MainThreadGate : public std::enable_shared_from_this<MainThreadGate> {
public:
    explicit MainThreadGate(IScheduler& scheduler) : scheduler(scheduler) {}

    void Run(std::function<void()> call);

private:
    IScheduler& scheduler;
    std::atomic<int> queued{0};
};

} // namespace platform::rx

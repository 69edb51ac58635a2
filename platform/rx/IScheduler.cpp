#include "platform/rx/IScheduler.h"

#include <atomic>

namespace platform::rx {

namespace {
std::atomic<IScheduler*> installed{nullptr};
}

IScheduler* CurrentScheduler() { return installed.load(); }
void InstallScheduler(IScheduler* scheduler) { installed.store(scheduler); }

} // namespace platform::rx

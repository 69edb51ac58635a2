#include "platform/rx/IScheduler.h"

#include <atomic>
#include <stdexcept>

namespace platform::rx {

namespace {
std::atomic<IScheduler*> installed{nullptr};
}

IScheduler* CurrentScheduler() {
    return installed.load();
}
void InstallScheduler(IScheduler* scheduler) {
    installed.store(scheduler);
}

IScheduler& RequireScheduler() {
    IScheduler* scheduler = installed.load();
    if (!scheduler) {
        throw std::logic_error("platform::rx: no scheduler installed");
    }
    return *scheduler;
}

} // namespace platform::rx

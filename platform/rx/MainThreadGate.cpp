#include "platform/rx/MainThreadGate.h"

namespace platform::rx {

void MainThreadGate::Run(std::function<void()> call) {
    if (scheduler.IsMainThread() && queued.load() == 0) {
        call();
        return;
    }
    queued.fetch_add(1);
    scheduler.PostToMain([self = shared_from_this(), call = std::move(call)] {
        self->queued.fetch_sub(1);
        call();
    });
}

} // namespace platform::rx

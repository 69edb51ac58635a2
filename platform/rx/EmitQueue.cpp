#include "platform/rx/EmitQueue.h"

#include "platform/rx/ErrorLog.h"

namespace platform::rx {

void EmitQueue::Enqueue(std::function<void()> call) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(call));
}

void EmitQueue::Drain() {
    {
        std::lock_guard lock(mutex);
        if (draining) {
            return;
        }
        draining = true;
    }
    for (;;) {
        std::function<void()> call;
        {
            std::lock_guard lock(mutex);
            if (pending.empty()) {
                draining = false;
                return;
            }
            call = std::move(pending.front());
            pending.pop_front();
        }
        try {
            call();
        } catch (...) {
            // Observers catch their own failures; this only keeps the queue from wedging.
            LogError("stream delivery threw: " + ErrorMessage(std::current_exception()));
        }
    }
}

} // namespace platform::rx

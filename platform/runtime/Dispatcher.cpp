/*
 * Collects callbacks from any thread under a mutex and runs them in posting order when drained.
 */
#include "platform/runtime/Dispatcher.h"

#include "platform/runtime/Guard.h"

namespace platform::runtime {

void Dispatcher::Post(std::function<void()> work) {
    // Calling an empty std::function would throw, so it is never queued.
    if (!work) {
        return;
    }
    std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
}

bool Dispatcher::IsEmpty() const {
    std::lock_guard lock(mutex);
    return queue.empty();
}

size_t Dispatcher::PendingCount() const {
    std::lock_guard lock(mutex);
    return queue.size();
}

void Dispatcher::Drain() {
    std::vector<std::function<void()>> running;
    {
        std::lock_guard lock(mutex);
        // Callbacks run after the lock is released; otherwise one that posts would deadlock on
        // this non-recursive mutex.
        running.swap(queue);
    }
    for (auto& work : running) {
        Guard::Run("main-thread dispatch", work);
    }
}

} // namespace platform::runtime

#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace platform::rx {

// Serialises the downstream calls of an operator fed by several sources (possibly on several
// threads) without holding any lock while calling downstream. Enqueue while holding the
// operator's own state lock, so the order of calls follows the order of state changes; then
// Drain after releasing it. A call made during a drain (on any thread) runs after the current one.
class EmitQueue {
public:
    void Enqueue(std::function<void()> call);
    void Drain();

private:
    std::mutex mutex;
    std::deque<std::function<void()>> pending;
    bool draining = false;
};

} // namespace platform::rx

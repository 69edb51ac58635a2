#pragma once

#include "platform/rx/Disposable.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace platform::rx {

// The non-template half of an Observer: whether it has stopped (ended or disposed) and the
// upstream subscription it releases when it stops.
class ObserverLifetime {
public:
    bool IsStopped() const { return stopped.load(); }
    // True for the one caller that stops it first (its terminal event goes through).
    bool TryStop() { return !stopped.exchange(true); }

    // Keeps the subscription that feeds this observer; disposes it at once when already stopped.
    void SetUpstream(Disposable subscription);
    // Stops without delivering anything and releases the upstream.
    void Dispose();
    void ReleaseUpstream();

    // A handle that disposes the observer while it lives; it does not keep the observer alive.
    static Disposable HandleOf(const std::shared_ptr<ObserverLifetime>& lifetime);

private:
    std::atomic<bool> stopped{false};
    std::mutex mutex;
    Disposable upstream;
    bool released = false;
};

} // namespace platform::rx

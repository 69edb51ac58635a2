/*
 * Pairs the arrival of the upstream subscription with the end of the observer: whichever comes
 * second triggers the disposal, decided under one mutex.
 */
#include "platform/rx/ObserverLifetime.h"

namespace platform::rx {

void ObserverLifetime::SetUpstream(Disposable subscription) {
    {
        std::lock_guard lock(mutex);
        if (!released) {
            upstream = std::move(subscription);
            return;
        }
    }
    // Reached when the source ended while it was still being subscribed to. Runs outside the lock,
    // because the mutex is not recursive and disposing may lead back here.
    subscription.Dispose();
}

void ObserverLifetime::Dispose() {
    stopped.store(true);
    ReleaseUpstream();
}

void ObserverLifetime::ReleaseUpstream() {
    Disposable subscription;
    {
        std::lock_guard lock(mutex);
        released = true;
        subscription = std::move(upstream);
    }
    subscription.Dispose();
}

Disposable ObserverLifetime::HandleOf(const std::shared_ptr<ObserverLifetime>& lifetime) {
    std::weak_ptr<ObserverLifetime> weak = lifetime;
    return Disposable(
        [weak] {
            if (auto alive = weak.lock()) {
                alive->Dispose();
            }
        },
        [weak] {
            auto alive = weak.lock();
            return !alive || alive->IsStopped();
        });
}

} // namespace platform::rx

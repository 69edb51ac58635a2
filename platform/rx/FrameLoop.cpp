#include "platform/rx/FrameLoop.h"

#include "platform/rx/ErrorLog.h"

#include <atomic>
#include <memory>

namespace platform::rx {

namespace {

using Begin = std::function<std::function<bool()>(IScheduler&)>;

class FrameTask : public std::enable_shared_from_this<FrameTask> {
public:
    FrameTask(IScheduler& scheduler, Begin begin) : scheduler(scheduler), begin(std::move(begin)) {}

    // Main thread only, like everything below except Stop.
    void Register() {
        if (stopped.load()) {
            return;
        }
        try {
            step = begin(scheduler);
        } catch (...) {
            LogError("frame step failed to start: " + ErrorMessage(std::current_exception()));
            stopped.store(true);
            return;
        }
        begin = nullptr;
        callbackId = scheduler.AddFrameCallback([self = shared_from_this()] {
            auto keep = self; // the scheduler may drop this callback while it runs
            keep->Tick();
        });
        registered = true;
    }

    void Stop() {
        stopped.store(true);
        if (scheduler.IsMainThread()) {
            Unregister();
        } else if (CurrentScheduler() == &scheduler) {
            scheduler.PostToMain([self = shared_from_this()] { self->Unregister(); });
        }
    }

private:
    void Tick() {
        if (!stopped.load()) {
            bool more = false;
            try {
                more = step();
            } catch (...) {
                LogError("frame step threw: " + ErrorMessage(std::current_exception()));
            }
            if (more) {
                return;
            }
            stopped.store(true);
        }
        Unregister();
    }

    void Unregister() {
        if (!registered) {
            return;
        }
        registered = false;
        // A replaced scheduler has taken its callbacks with it.
        if (CurrentScheduler() == &scheduler) {
            scheduler.RemoveFrameCallback(callbackId);
        }
    }

    IScheduler& scheduler;
    Begin begin;
    std::function<bool()> step;
    std::atomic<bool> stopped{false};
    uint64_t callbackId = 0;
    bool registered = false;
};

} // namespace

Disposable RunEveryFrame(Begin begin) {
    IScheduler& scheduler = RequireScheduler();
    auto task = std::make_shared<FrameTask>(scheduler, std::move(begin));
    if (scheduler.IsMainThread()) {
        task->Register();
    } else {
        scheduler.PostToMain([task] { task->Register(); });
    }
    std::weak_ptr<FrameTask> weak = task;
    return Disposable([weak] {
        if (auto alive = weak.lock()) {
            alive->Stop();
        }
    });
}

} // namespace platform::rx

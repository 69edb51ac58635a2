#include "platform/rx/FrameStreams.h"

#include "platform/rx/FrameLoop.h"

#include <algorithm>

namespace platform::rx {

namespace {

int64_t Now(const IScheduler& scheduler, FrameTime time) {
    return time == FrameTime::Scaled ? scheduler.NowMicros() : scheduler.UnscaledNowMicros();
}

} // namespace

Observable<Unit> TimerMicros(int64_t dueMicros, FrameTime time) {
    return Observable<Unit>([dueMicros, time](const Observer<Unit>& observer) {
        return RunEveryFrame([dueMicros, time, observer](IScheduler& scheduler) -> std::function<bool()> {
            const int64_t due = Now(scheduler, time) + std::max<int64_t>(dueMicros, 0);
            return [&scheduler, due, time, observer] {
                if (Now(scheduler, time) < due) {
                    return true;
                }
                observer.OnNext(Unit{});
                observer.OnCompleted();
                return false;
            };
        });
    });
}

Observable<int64_t> IntervalMicros(int64_t periodMicros, FrameTime time) {
    const int64_t period = std::max<int64_t>(periodMicros, 0);
    return Observable<int64_t>([period, time](const Observer<int64_t>& observer) {
        return RunEveryFrame([period, time, observer](IScheduler& scheduler) -> std::function<bool()> {
            int64_t due = Now(scheduler, time) + period;
            int64_t count = 0;
            return [&scheduler, due, count, period, time, observer]() mutable {
                const int64_t now = Now(scheduler, time);
                if (now < due) {
                    return true;
                }
                due += period;
                if (due <= now) {
                    due = now + period; // after a long frame go on from now rather than in a burst
                }
                observer.OnNext(count++);
                return !observer.IsStopped();
            };
        });
    });
}

Observable<Unit> TimerFrame(int64_t frames) {
    const int64_t wait = std::max<int64_t>(frames, 1);
    return Observable<Unit>([wait](const Observer<Unit>& observer) {
        return RunEveryFrame([wait, observer](IScheduler&) -> std::function<bool()> {
            return [wait, observer, ticks = int64_t{0}]() mutable {
                if (++ticks < wait) {
                    return true;
                }
                observer.OnNext(Unit{});
                observer.OnCompleted();
                return false;
            };
        });
    });
}

Observable<Unit> NextFrame() {
    return TimerFrame(1);
}

Observable<int64_t> EveryUpdate() {
    return Observable<int64_t>([](const Observer<int64_t>& observer) {
        return RunEveryFrame([observer](IScheduler& scheduler) -> std::function<bool()> {
            return [&scheduler, observer] {
                observer.OnNext(scheduler.FrameCount());
                return !observer.IsStopped();
            };
        });
    });
}

} // namespace platform::rx

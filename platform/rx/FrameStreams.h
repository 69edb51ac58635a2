#pragma once

#include "platform/rx/Observable.h"

#include <chrono>
#include <cstdint>

namespace platform::rx {

// Streams on the frame clock of the installed scheduler (an error when none is installed).
// Values arrive on the main thread in the timers stage of a frame. A stream subscribed from a
// worker thread starts on the next dispatcher drain.

// Which clock a timer follows: Scaled stops when the time scale is 0.
enum class FrameTime { Scaled, Unscaled };

// One Unit on the first frame whose time is at least subscription time + due, then completion.
Observable<Unit> TimerMicros(int64_t dueMicros, FrameTime time = FrameTime::Scaled);
// 0, 1, 2, ... the first after one period, then every period; at most one value a frame.
Observable<int64_t> IntervalMicros(int64_t periodMicros, FrameTime time = FrameTime::Scaled);
// One Unit on the n-th frame after subscription (n below 1 counts as 1), then completion.
Observable<Unit> TimerFrame(int64_t frames);
// One Unit on the next frame, then completion.
Observable<Unit> NextFrame();
// The frame count, every frame; never completes.
Observable<int64_t> EveryUpdate();

template <class Rep, class Period>
Observable<Unit> Timer(std::chrono::duration<Rep, Period> due, FrameTime time = FrameTime::Scaled) {
    return TimerMicros(std::chrono::round<std::chrono::microseconds>(due).count(), time);
}

template <class Rep, class Period>
Observable<int64_t> Interval(std::chrono::duration<Rep, Period> period, FrameTime time = FrameTime::Scaled) {
    return IntervalMicros(std::chrono::round<std::chrono::microseconds>(period).count(), time);
}

} // namespace platform::rx

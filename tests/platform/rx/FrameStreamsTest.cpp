/*
 * Checks time-based streams against a ManualScheduler stepped by hand, so due times are counted in
 * frames and no test really waits. The scheduler has to exist before a stream is subscribed,
 * because creating it is what installs it; the last test leaves it out on purpose. A
 * FrameCallbackCount of zero shows that a finished or disposed stream has let go of its frame
 * callback.
 */
#include "platform/rx/FrameStreams.h"

#include "ManualScheduler.h"
#include "Recorder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace platform::rx {
namespace {

using namespace std::chrono_literals;
using testing::ManualScheduler;
using testing::Recorder;

// Frames until the stream first emits (0 if never within the limit).
template <class T>
int FramesUntilValue(ManualScheduler& scheduler, const Observable<T>& stream,
                     std::chrono::microseconds frame = 16ms, int limit = 200) {
    Recorder<T> r;
    auto subscription = r.SubscribeTo(stream);
    // Counting starts at 1, so the result is the number of frames stepped since subscribing. A
    // value emitted during SubscribeTo itself would also be reported as frame 1.
    for (int i = 1; i <= limit; ++i) {
        scheduler.Frame(frame);
        if (!r.values.empty()) {
            return i;
        }
    }
    return 0;
}

TEST(FrameStreamsTest, TimerFiresOnFirstFrameAtOrPastDueTime) {
    struct Case {
        const char* name;
        Observable<Unit> stream;
        std::chrono::microseconds frame;
        int expectedFrame;
    };
    // These streams are built before any scheduler exists. That works because the clock is first
    // needed on subscription, inside FramesUntilValue.
    const Case cases[] = {
        {"100 ms at 16 ms frames: 112 ms", Timer(100ms), 16ms, 7},
        {"exactly on a frame: 96 ms", Timer(96ms), 16ms, 6},
        {"zero: next frame", Timer(0ms), 16ms, 1},
        {"fractional seconds", Timer(std::chrono::duration<double>(0.05)), 10ms, 5},
        {"1.5 s", Timer(1500ms), 100ms, 15},
        {"TimerFrame 3", TimerFrame(3), 16ms, 3},
        {"NextFrame", NextFrame(), 16ms, 1},
    };
    for (const Case& c : cases) {
        ManualScheduler scheduler;
        scheduler.Frame(); // the clock is not at zero when the stream starts
        EXPECT_EQ(FramesUntilValue(scheduler, c.stream, c.frame), c.expectedFrame) << c.name;
        EXPECT_EQ(scheduler.FrameCallbackCount(), 0u) << c.name; // released after firing
    }
}

TEST(FrameStreamsTest, ScaledTimersStopWithTimeScaleUnscaledDoNot) {
    ManualScheduler scheduler;
    Recorder<Unit> scaled, unscaled;
    scaled.SubscribeTo(Timer(50ms));
    unscaled.SubscribeTo(Timer(50ms, FrameTime::Unscaled));
    // At scale 0 the ten frames add 160 ms to the unscaled clock and nothing to the scaled one.
    // Back at scale 1, four frames add 64 ms, enough for the 50 ms timer.
    scheduler.SetTimeScale(0);
    for (int i = 0; i < 10; ++i) {
        scheduler.Frame(16ms);
    }
    EXPECT_TRUE(scaled.values.empty());
    EXPECT_EQ(unscaled.completed, 1);
    scheduler.SetTimeScale(1);
    for (int i = 0; i < 4; ++i) {
        scheduler.Frame(16ms);
    }
    EXPECT_EQ(scaled.completed, 1);
}

TEST(FrameStreamsTest, IntervalTicksEveryPeriodUntilDisposed) {
    ManualScheduler scheduler;
    Recorder<int64_t> r;
    // The first tick comes one full period after subscribing, not at once. With 100 ms frames that
    // is frames 3, 6 and 9, while the emitted values count from 0.
    auto subscription = r.SubscribeTo(Interval(300ms));
    std::vector<int> framesWithValue;
    for (int frame = 1; frame <= 10; ++frame) {
        size_t before = r.values.size();
        scheduler.Frame(100ms);
        if (r.values.size() > before) {
            framesWithValue.push_back(frame);
        }
    }
    EXPECT_EQ(framesWithValue, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(r.values, (std::vector<int64_t>{0, 1, 2}));
    subscription.Dispose();
    EXPECT_EQ(scheduler.FrameCallbackCount(), 0u);

    Recorder<int64_t> counted;
    // Take(2) ends the stream on the second tick, at frame 6. The remaining four frames must add
    // nothing, and the callback is released without a Dispose call.
    counted.SubscribeTo(Interval(300ms).Take(2));
    for (int frame = 0; frame < 10; ++frame) {
        scheduler.Frame(100ms);
    }
    EXPECT_EQ(counted.values.size(), 2u);
    EXPECT_EQ(counted.completed, 1);
    EXPECT_EQ(scheduler.FrameCallbackCount(), 0u);
}

TEST(FrameStreamsTest, EveryUpdateEmitsFrameCountAndDisposeStopsIt) {
    ManualScheduler scheduler;
    Recorder<int64_t> r;
    auto subscription = r.SubscribeTo(EveryUpdate());
    scheduler.Frame();
    scheduler.Frame();
    subscription.Dispose();
    scheduler.Frame();
    // The scheduler raises its frame count before it runs callbacks, so the first frame emits 1,
    // not 0.
    EXPECT_EQ(r.values, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(scheduler.FrameCallbackCount(), 0u);
}

TEST(FrameStreamsTest, DisposedTimerNeverFires) {
    ManualScheduler scheduler;
    Recorder<Unit> r;
    auto subscription = r.SubscribeTo(Timer(10ms));
    subscription.Dispose();
    scheduler.Frame(16ms);
    EXPECT_TRUE(r.values.empty());
    EXPECT_EQ(r.completed, 0);
}

TEST(FrameStreamsTest, NoSchedulerIsAnError) {
    // No ManualScheduler lives here, and the destructor of an earlier one installs nullptr. The
    // failure arrives through the error handler instead of being thrown out of Subscribe.
    Recorder<Unit> r;
    r.SubscribeTo(Timer(10ms));
    EXPECT_EQ(r.errors, std::vector<std::string>{"platform::rx: no scheduler installed"});
}

} // namespace
} // namespace platform::rx

/*
 * Steps a Runtime frame by frame and checks what a frame does and in which order: queued input,
 * work posted to the main thread, frame callbacks, Start and Update of components, then the render
 * hook. Time is virtual, so a step never waits for a real clock. Components write their hooks into
 * a journal kept by the test, with the frame number for Start and Update; the first step is frame
 * 1. Other tests cover exceptions, stopping when idle, teardown and calls from the wrong place.
 */
#include "LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/rx/IScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace platform::runtime;
namespace rx = platform::rx;

namespace {

// Records the order of hooks into a shared journal.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal(journal) {}

    // Runs inside Update, after the journal entry, so a test can act in the middle of the update
    // stage.
    std::function<void()> onUpdate;

protected:
    void Awake() override { journal.push_back("Awake"); }
    void OnEnable() override { journal.push_back("OnEnable"); }
    void Start() override { journal.push_back("Start@" + std::to_string(GetRuntime().FrameCount())); }
    void Update() override {
        journal.push_back("Update@" + std::to_string(GetRuntime().FrameCount()));
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnDisable() override { journal.push_back("OnDisable"); }
    void OnDestroy() override { journal.push_back("OnDestroy"); }

private:
    std::vector<std::string>& journal;
};

// Counts before it throws, so the counter shows that Update was called again after a failure.
class Thrower : public Component {
public:
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        throw std::runtime_error("broken view");
    }
};

} // namespace

// The inner scope matters: the runtime's destructor has to clear both global pointers, or later
// code would reach a dead object.
TEST(FrameLoop, InstallsItselfAsTheSchedulerAndRemovesItself) {
    {
        Runtime runtime;
        EXPECT_EQ(rx::CurrentScheduler(), &runtime);
        EXPECT_EQ(Runtime::Current(), &runtime);
    }
    EXPECT_EQ(rx::CurrentScheduler(), nullptr);
    EXPECT_EQ(Runtime::Current(), nullptr);
}

TEST(FrameLoop, FrameCallbackCountdownFiresOnTheRightFrame) {
    Runtime runtime;
    int64_t firedOn = -1;
    int remaining = 3;
    uint64_t id = 0;
    // The id is captured by reference because it is known only once this call returns, and the
    // callback first runs in a later frame. The countdown goes 2, 1, 0 over frames 1 to 3, and the
    // callback removes itself while it is being run.
    id = rx::CurrentScheduler()->AddFrameCallback([&] {
        if (--remaining == 0) {
            firedOn = runtime.FrameCount();
            rx::CurrentScheduler()->RemoveFrameCallback(id);
        }
    });
    runtime.Step(2);
    EXPECT_EQ(firedOn, -1);
    runtime.Step(1);
    EXPECT_EQ(firedOn, 3);
    runtime.Step(5);
    EXPECT_EQ(firedOn, 3) << "a removed callback never runs again";
    EXPECT_EQ(runtime.FrameCallbackCount(), 0u);
}

TEST(FrameLoop, VirtualClockAdvancesByFixedFramesAndTimeScale) {
    Runtime runtime;
    runtime.AdvanceMillis(1000);
    // A frame is 1/60 s, or 16666.67 microseconds. Adding up a rounded value would give 999960 or
    // 1000020 after 60 frames, so the clock has to keep the fraction.
    EXPECT_EQ(runtime.FrameCount(), 60);
    EXPECT_EQ(runtime.UnscaledNowMicros(), 1'000'000);
    EXPECT_EQ(runtime.NowMicros(), 1'000'000);

    runtime.SetTimeScale(0.5f);
    runtime.AdvanceMillis(1000);
    EXPECT_EQ(runtime.FrameCount(), 120);
    EXPECT_EQ(runtime.UnscaledNowMicros(), 2'000'000);
    // The second of full speed stays as it was, and the next one adds only half: 1,000,000 +
    // 500,000. The scale affects time from now on, not time already passed.
    EXPECT_EQ(runtime.NowMicros(), 1'500'000);
    EXPECT_NEAR(runtime.DeltaTime(), 0.5 / 60, 1e-12);
    EXPECT_NEAR(runtime.UnscaledDeltaTime(), 1.0 / 60, 1e-12);
}

TEST(FrameLoop, PostFromWorkerRunsOnlyOnTheMainThreadInTheNextFrame) {
    Runtime runtime;
    std::atomic<bool> ranOnMain{false};
    std::atomic<bool> ran{false};
    std::thread::id ranOn;
    std::thread worker([&] {
        EXPECT_FALSE(runtime.IsMainThread());
        rx::CurrentScheduler()->PostToMain([&] {
            ranOn = std::this_thread::get_id();
            ranOnMain = runtime.IsMainThread();
            ran = true;
        });
    });
    // After the join the work has certainly been posted. If it has not run at this point, that is
    // because no frame has taken it yet, not because the worker was slow.
    worker.join();
    EXPECT_FALSE(ran) << "nothing runs before the frame drains the dispatcher";
    EXPECT_TRUE(runtime.PumpUntilIdle(5));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ranOnMain);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(FrameLoop, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    Runtime runtime;
    std::vector<int64_t> frames;
    // Posts itself again until three runs are noted. If the queue were drained until empty, all
    // three would fall into frame 1, and a task that keeps posting itself would hang the frame.
    std::function<void()> again = [&] {
        frames.push_back(runtime.FrameCount());
        if (frames.size() < 3) {
            runtime.PostToMain(again);
        }
    };
    runtime.PostToMain(again);
    runtime.PumpUntilIdle(10);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
}

TEST(FrameLoop, StartRunsOnceBeforeTheFirstUpdateAndHooksInOrder) {
    std::vector<std::string> journal; // outlives the runtime, whose teardown runs OnDestroy
    Runtime runtime;
    SceneObject& object = runtime.CreateObject("view");
    object.AddComponent<Recorder>(journal);
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // step.
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable"}));
    runtime.Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable", "Start@1", "Update@1", "Update@2"}));
}

TEST(FrameLoop, ComponentOnInactiveObjectStartsWhenActivated) {
    std::vector<std::string> journal; // outlives the runtime, whose teardown runs OnDestroy
    Runtime runtime;
    SceneObject& object = runtime.CreateObject("panel");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal);
    runtime.Step(2);
    // Awake does not need an active object, but OnEnable, Start and Update do. Two frames pass
    // without them, so Start falls in frame 3.
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake"}));
    object.SetActive(true);
    runtime.Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable", "Start@3", "Update@3"}));
}

TEST(FrameLoop, ComponentsStartWhicheverWayTheyBecomeActive) {
    std::vector<std::string> enabled, reparented, byUpdate, starter;
    Runtime runtime;
    // Made first, so the trigger enables it in the update stage after the start scan has passed it.
    SceneObject& late = runtime.CreateObject("late");
    // Disabled straight after it was added, the component has already had Awake and OnEnable and
    // now gets OnDisable, but no Start.
    late.AddComponent<Recorder>(byUpdate).SetEnabled(false);
    SceneObject& switched = runtime.CreateObject("switched");
    switched.AddComponent<Recorder>(enabled).SetEnabled(false);
    SceneObject& hidden = runtime.CreateObject("hidden");
    hidden.SetActive(false);
    SceneObject& moved = hidden.CreateChild("moved");
    moved.AddComponent<Recorder>(reparented);
    runtime.Step(3);
    EXPECT_EQ(enabled, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable"}));
    EXPECT_EQ(reparented, (std::vector<std::string>{"Awake"}));

    switched.GetComponent<Recorder>()->SetEnabled(true);
    // The object itself was active all along; only its parent was hidden. Moving it to the root
    // makes it active and so has to enable its component as well.
    moved.SetParent(nullptr);
    SceneObject& trigger = runtime.CreateObject("trigger");
    Recorder& first = trigger.AddComponent<Recorder>(starter);
    // OnEnable runs at once in frame 4, but the starts of that frame are already over. Start and
    // the first Update therefore come in frame 5, and there must be no Update in frame 4 without a
    // Start before it.
    first.onUpdate = [&] { late.GetComponent<Recorder>()->SetEnabled(true); };
    runtime.Step(2);
    EXPECT_EQ(enabled, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start@4", "Update@4",
                                                 "Update@5"}));
    EXPECT_EQ(reparented, (std::vector<std::string>{"Awake", "OnEnable", "Start@4", "Update@4", "Update@5"}));
    EXPECT_EQ(byUpdate, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start@5", "Update@5"}));
}

TEST(FrameLoop, ExceptionInUpdateIsLoggedAndTheNextFrameStillRuns) {
    LogCapture log;
    std::vector<std::string> journal; // outlives the runtime, whose teardown runs OnDestroy
    Runtime runtime;
    // Made before the healthy object, so the exception comes first and would stop the other update
    // if it were caught around the whole stage.
    SceneObject& object = runtime.CreateObject("broken");
    Thrower& thrower = object.AddComponent<Thrower>();
    runtime.CreateObject("healthy").AddComponent<Recorder>(journal);
    int callbacks = 0;
    runtime.AddFrameCallback([&] {
        ++callbacks;
        throw std::runtime_error("bad timer");
    });
    runtime.Step(2);
    EXPECT_EQ(thrower.updates, 2);
    // A callback that throws stays registered and is called again in the next frame.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(journal.back(), "Update@2") << "components after the throwing one still update";
    EXPECT_EQ(log.Count(LogLevel::Error, "broken view"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "Update of (anonymous namespace)::Thrower on \"broken\""), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "bad timer"), 2);
}

TEST(FrameLoop, PumpUntilIdleStopsAtMaxFramesWhileACallbackStaysRegistered) {
    Runtime runtime;
    EXPECT_TRUE(runtime.PumpUntilIdle(10));
    EXPECT_EQ(runtime.FrameCount(), 0) << "already idle: no frame runs";
    runtime.AddFrameCallback([] {});
    // A registered frame callback counts as pending work, so the runtime does not become idle and
    // the limit of 10 frames ends the pumping.
    EXPECT_FALSE(runtime.PumpUntilIdle(10));
    EXPECT_EQ(runtime.FrameCount(), 10);
}

TEST(FrameLoop, StagesRunInOrderAndInputReachesItsHandlers) {
    std::vector<std::string> journal; // outlives the runtime, whose teardown runs OnDestroy
    Runtime runtime;
    SceneObject& object = runtime.CreateObject("view");
    Recorder& recorder = object.AddComponent<Recorder>(journal);
    // Gets Start out of the way, so that the journal of the next frame holds only the stages under
    // test.
    runtime.Step(1);
    journal.clear();
    recorder.onUpdate = [&] {
        journal.push_back(runtime.GetInput().BackKeyReleasedThisFrame() ? "back" : "no back");
    };
    runtime.GetInput().SetTapHandler(
        [&](Vector2 p) { journal.push_back("tap " + std::to_string(int(p.x))); });
    runtime.GetInput().SetTextHandler([&](const TextInputEvent& e) { journal.push_back("text " + e.text); });
    // The hooks and the input are set up in a different order from the one expected below, so the
    // result shows the order of the stages and not that of registration.
    runtime.SetRenderHook([&] { journal.push_back("render"); });
    runtime.AddFrameCallback([&] { journal.push_back("timer"); });
    runtime.PostToMain([&] { journal.push_back("dispatch"); });
    runtime.GetInput().QueueTap({540, 960});
    runtime.GetInput().QueueText({TextInputEvent::Kind::Text, "ก"});
    runtime.GetInput().QueueBackKey();
    runtime.Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"tap 540", "text ก", "dispatch", "timer", "Update@2", "back",
                                                 "render"}));
    runtime.Step(1);
    // The second frame adds "timer", "Update@3", "no back" and "render", so the entry before the
    // last is the one wanted.
    EXPECT_EQ(journal[journal.size() - 2], "no back") << "the back key counts for one frame only";
}

TEST(FrameLoop, TearingDownTheRuntimeRunsDestroyHooksAndDisposables) {
    std::vector<std::string> journal;
    int disposed = 0;
    {
        Runtime runtime;
        SceneObject& object = runtime.CreateObject("view");
        Recorder& recorder = object.AddComponent<Recorder>(journal);
        rx::Disposable([&] { ++disposed; }).AddTo(recorder);
        // Surviving a scene load does not mean surviving the runtime: this object gets its
        // OnDisable and OnDestroy at teardown too.
        runtime.DontDestroyOnLoad(
            runtime.CreateObject("survivor").AddComponent<Recorder>(journal).GetSceneObject());
        // Drops the entries from adding the components. No frame is run, so there is no Start, and
        // what follows comes from teardown alone.
        journal.clear();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDisable", "OnDestroy", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(disposed, 1);
}

TEST(FrameLoop, SteppingFromInsideAFrameIsRefusedAndLogged) {
    LogCapture log;
    Runtime runtime;
    runtime.PostToMain([&] { runtime.Step(3); });
    runtime.Step(1);
    EXPECT_EQ(runtime.FrameCount(), 1);
    // Each of the three requested frames is refused and logged separately, and the frame count
    // stays at the outer one.
    EXPECT_EQ(log.Count(LogLevel::Error, "from inside a frame"), 3);
}

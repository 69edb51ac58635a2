#pragma once

#include "platform/runtime/Application.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Dispatcher.h"
#include "platform/runtime/IFrameStage.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/IScheduler.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::runtime {

enum class ClockMode { Virtual, Real };

// The frame loop, one per process (tests make a fresh one each). Created on the main thread; it
// installs itself as the rx scheduler and as Runtime::Current(), and removes both when destroyed.
// A frame runs these stages, each callback guarded:
//   1 input      queued taps, back key and text go to their handlers
//   2 dispatch   work posted from any thread
//   3 scenes     an asynchronous scene load advances one step
//   4 timers     rx frame callbacks
//   5 update     Start (once) for components not yet started, then Update
//   6 tweens     the tween stage
//   7 late       LateUpdate
//   8 sweep      objects and components destroyed this frame go (OnDisable, OnDestroy, disposables)
//   9 render     the render hook
// Time: the clock advances at the start of each frame, so during frame n the virtual clock
// reads n frame times.
class Runtime : public rx::IScheduler {
public:
    static constexpr double DEFAULT_FRAME_SECONDS = 1.0 / 60.0;
    // A real-clock frame never advances time by more than this (after a stall or a breakpoint).
    static constexpr double MAX_REAL_DELTA_SECONDS = 0.25;

    Runtime();
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime, or nullptr.
    static Runtime* Current();

    SceneManager& Scenes() { return *scenes; }
    Dispatcher& GetDispatcher() { return dispatcher; }
    Input& GetInput() { return input; }
    Application& App() { return application; }

    // A new root object in the active scene.
    SceneObject& CreateObject(std::string name);
    void DontDestroyOnLoad(SceneObject& object) { scenes->DontDestroyOnLoad(object); }

    // Clock.
    ClockMode GetClockMode() const { return clockMode; }
    void SetClockMode(ClockMode mode);
    double FixedFrameSeconds() const { return fixedFrameSeconds; }
    void SetFixedFrameSeconds(double seconds);
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale);
    double Time() const { return scaledTime; }
    double UnscaledTime() const { return unscaledTime; }
    double DeltaTime() const { return deltaTime; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime; }

    // Runs frames. In virtual mode each advances the clock by the fixed frame time; in real
    // mode by the time measured since the previous frame. Asked from inside a frame, it refuses
    // (logged) rather than nest frames.
    void Step(int frames = 1);
    // Virtual clock: runs frames until at least ms have passed (1000 ms = 60 frames at 60 Hz).
    void AdvanceMillis(double ms);
    // Steps until idle or maxFrames have run; returns whether idle was reached. Idle: nothing
    // queued on the dispatcher or in input, no frame callback registered (a running timer or
    // per-frame stream keeps it busy), no scene load in progress, the tween stage idle (no
    // playing tween), and nothing waiting for the end-of-frame sweep.
    bool PumpUntilIdle(int maxFrames = 600);
    bool IsIdle() const;
    // Nothing waiting but timers and decoration: the dispatcher, input, scene loads and the sweep
    // as in IsIdle, the tween stage idle or playing only endless loops; frame callbacks (timers,
    // per-frame streams) may be registered. The window may then step at the decoration's pace:
    // a callback sees every frame that runs, and what it changes on screen shows in the UI.
    bool OnlyTimersAndLoopsRun() const;
    // A change of decoration shown at its own pace (a figure's next pose); the window tells such
    // frames from ones where something else changed. Main thread.
    void NotePacedChange() { ++pacedChanges; }
    uint64_t PacedChanges() const { return pacedChanges; }
    // Real-clock loop for the window: frames paced at the fixed frame time until Quit.
    void Run();

    // Stage hooks set by the layers above.
    void SetTweenStage(std::unique_ptr<IFrameStage> stage) { tweenStage = std::move(stage); }
    IFrameStage* TweenStage() const { return tweenStage.get(); }
    void SetRenderHook(std::function<void()> hook) { renderHook = std::move(hook); }

    // rx::IScheduler.
    void PostToMain(std::function<void()> fn) override { dispatcher.Post(std::move(fn)); }
    bool IsMainThread() const override { return dispatcher.IsMainThread(); }
    int64_t NowMicros() const override;
    int64_t UnscaledNowMicros() const override;
    int64_t FrameCount() const override { return frameCount; }
    // Callable from any thread; a callback added during the timers stage first runs next frame.
    uint64_t AddFrameCallback(std::function<void()> fn) override;
    void RemoveFrameCallback(uint64_t id) override;
    // Main thread.
    size_t FrameCallbackCount() const;

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;

    struct FrameCallback {
        uint64_t id = 0;
        std::function<void()> fn;
        bool removed = false;
    };

    void RunFrame(double unscaledDelta);
    void RunTimers();
    void RunComponents();
    void RunLateUpdate();

    void RegisterComponent(Component& component);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    // Runs the end-of-frame sweep now (also used when a scene is replaced).
    void Sweep();
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void RunDisableAndDestroyHooks(SceneObject& object);
    void ForgetComponent(Component& component);
    void CompactComponents();
    void TearDown();

    Dispatcher dispatcher;
    Input input;
    Application application;
    std::unique_ptr<SceneManager> scenes;

    ClockMode clockMode = ClockMode::Virtual;
    double fixedFrameSeconds = DEFAULT_FRAME_SECONDS;
    float timeScale = 1;
    double scaledTime = 0;
    double unscaledTime = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    int64_t frameCount = 0;
    std::chrono::steady_clock::time_point lastRealFrame;
    bool realClockStarted = false;

    // Frame callbacks: added from any thread into pendingCallbacks, merged in the timers stage.
    std::vector<FrameCallback> frameCallbacks;
    mutable std::mutex callbackMutex;
    std::vector<FrameCallback> pendingCallbacks;
    std::vector<uint64_t> pendingRemovals;
    std::atomic<uint64_t> nextCallbackId{1};

    // Every live component, in the order added; destroyed ones leave a null until compaction.
    std::vector<Component*> components;
    size_t unstartedCount = 0;
    // A component may have become startable since the last scan: one added, or one enabled on an
    // active object. Without it the update stage does not look through every unstarted one.
    bool startScanDue = false;
    bool componentsHaveHoles = false;
    uint64_t pacedChanges = 0;

    std::vector<Handle<SceneObject>> destroyObjects;
    std::vector<Handle<Component>> destroyComponents;

    std::unique_ptr<IFrameStage> tweenStage;
    std::function<void()> renderHook;
    bool inFrame = false;
};

} // namespace platform::runtime

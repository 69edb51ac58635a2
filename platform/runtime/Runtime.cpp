/*
 * Drives the program one frame at a time: RunFrame advances the clocks, then calls the stages in a
 * fixed order, and the public stepping methods differ in how many frames they ask for and with
 * what delta. Destruction is deferred: QueueDestroy stores handles, and Sweep later runs the hooks
 * and frees what is left. While a stage walks a list, removed entries are only marked or nulled,
 * and they are erased once the walk is over. Frame callbacks may come from other threads, so their
 * queues sit behind a mutex.
 */
#include "platform/runtime/Runtime.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Log.h"
#include "platform/rx/ErrorLog.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace platform::runtime {

namespace {
std::atomic<Runtime*> current{nullptr};
// Destroy hooks that keep destroying more are cut off after this many rounds in one sweep.
constexpr int MAX_SWEEP_ROUNDS = 64;
} // namespace

// The scene manager only stores the reference and passes it to two empty scenes, so it does not
// matter that members declared after scenes are not constructed yet.
Runtime::Runtime() : scenes(std::make_unique<SceneManager>(*this)) {
    if (current.load()) {
        Log::Warning("A second Runtime was created; it replaces the current one");
    }
    current.store(this);
    rx::InstallScheduler(this);
    // Unhandled stream errors go to the same log as everything else.
    rx::SetErrorLog([](const std::string& message) { Log::Error(message); });
}

// TearDown comes first, while this is still installed, so destroy hooks and disposables can still
// reach the scheduler and Current(). If a newer Runtime has taken over, its scheduler and error
// log stay in place.
Runtime::~Runtime() {
    TearDown();
    if (rx::CurrentScheduler() == this) {
        rx::InstallScheduler(nullptr);
        rx::SetErrorLog({});
    }
    // Clears the pointer only if it still names this runtime. The exchange needs a local variable
    // because it writes the actual value back when the comparison fails.
    Runtime* self = this;
    current.compare_exchange_strong(self, nullptr);
}

Runtime* Runtime::Current() {
    return current.load();
}

// Repeats because a hook may create new roots: an object made in the persistent scene during round
// one is found and destroyed in round two.
void Runtime::TearDown() {
    // Every object gets its OnDisable / OnDestroy and its disposables run, as at a scene change.
    for (int round = 0; round < MAX_SWEEP_ROUNDS; ++round) {
        bool any = false;
        for (Scene* scene : scenes->LoadedScenes()) {
            if (scene->RootCount() > 0) {
                any = true;
                scenes->DestroyAll(*scene);
            }
        }
        if (!any) {
            break;
        }
    }
    tweenStage.reset();
    frameCallbacks.clear();
    {
        std::lock_guard lock(callbackMutex);
        pendingCallbacks.clear();
    }
    scenes.reset();
    components.clear();
}

SceneObject& Runtime::CreateObject(std::string name) {
    return scenes->ActiveScene().CreateObject(std::move(name));
}

void Runtime::SetClockMode(ClockMode mode) {
    clockMode = mode;
    // Forgets the last real frame, so the first frame after a switch uses the fixed frame time
    // instead of measuring a gap that began long ago.
    realClockStarted = false;
}

void Runtime::SetFixedFrameSeconds(double seconds) {
    // A zero step would keep AdvanceMillis from ever reaching its target. NaN fails this
    // comparison too and is refused.
    if (seconds > 0) {
        fixedFrameSeconds = seconds;
    } else {
        Log::Error("SetFixedFrameSeconds ignored: the frame time must be positive");
    }
}

void Runtime::SetTimeScale(float scale) {
    // A negative scale becomes 0, which freezes scaled time while unscaled time goes on, so the
    // scaled clock never runs backwards. NaN also ends up as 0, given this argument order.
    timeScale = std::max(0.0f, scale);
}

int64_t Runtime::NowMicros() const {
    // Rounds instead of truncating: after one 1/60 s frame this gives 16667, not 16666.
    return std::llround(scaledTime * 1e6);
}
int64_t Runtime::UnscaledNowMicros() const {
    return std::llround(unscaledTime * 1e6);
}

void Runtime::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        double delta = fixedFrameSeconds;
        if (clockMode == ClockMode::Real) {
            auto now = std::chrono::steady_clock::now();
            if (realClockStarted) {
                // A stall of 2 s counts as 0.25 s. The first real frame has no predecessor to
                // measure from and keeps the fixed delta.
                delta = std::min(std::chrono::duration<double>(now - lastRealFrame).count(),
                                 MAX_REAL_DELTA_SECONDS);
            }
            lastRealFrame = now;
            realClockStarted = true;
        }
        RunFrame(delta);
    }
}

// Counts unscaled time in whole frames of the fixed length, whatever the clock mode: 10 ms at 60
// Hz still runs one frame of about 16.7 ms.
void Runtime::AdvanceMillis(double ms) {
    double target = unscaledTime + ms / 1000.0;
    // The tolerance absorbs rounding in the summed frame times, which could otherwise cost a 61st
    // frame for 1000 ms. The inFrame test prevents an endless loop, since RunFrame would refuse
    // and the clock would not move.
    while (!inFrame && unscaledTime + 1e-9 < target) {
        RunFrame(fixedFrameSeconds);
    }
}

bool Runtime::IsIdle() const {
    return dispatcher.IsEmpty() && !input.HasPending() && FrameCallbackCount() == 0 && !scenes->IsLoading() &&
           (!tweenStage || tweenStage->IsIdle()) && destroyObjects.empty() && destroyComponents.empty();
}

bool Runtime::OnlyTimersAndLoopsRun() const {
    return dispatcher.IsEmpty() && !input.HasPending() && !scenes->IsLoading() &&
           (!tweenStage || tweenStage->IsIdle() || tweenStage->LoopsOnly()) && destroyObjects.empty() &&
           destroyComponents.empty();
}

// Idleness is tested before each step, so an idle runtime runs no frame. The last test covers work
// that finished in the final allowed frame.
bool Runtime::PumpUntilIdle(int maxFrames) {
    for (int i = 0; i < maxFrames && !inFrame; ++i) {
        if (IsIdle()) {
            return true;
        }
        Step(1);
    }
    return IsIdle();
}

void Runtime::Run() {
    SetClockMode(ClockMode::Real);
    while (!application.QuitRequested()) {
        auto frameStart = std::chrono::steady_clock::now();
        Step(1);
        // The deadline counts from the start of the frame, so the work done is part of the frame
        // time. After a slow frame it has already passed and the loop goes on without a sleep.
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(fixedFrameSeconds));
    }
}

void Runtime::RunFrame(double unscaledDelta) {
    if (inFrame) {
        // A callback that steps the loop would sweep objects out from under the running stage.
        Log::Error("Frame not run: the frame loop was asked to step from inside a frame");
        return;
    }
    inFrame = true;
    ++frameCount;
    // All clock values are set before the first stage, so the whole frame sees one time. With a
    // delta of 0.02 and a scale of 0.5, unscaled time gains 0.02 and scaled time 0.01.
    unscaledDeltaTime = unscaledDelta;
    unscaledTime += unscaledDelta;
    deltaTime = unscaledDelta * timeScale;
    scaledTime += deltaTime;

    input.Deliver();
    dispatcher.Drain();
    scenes->Tick();
    RunTimers();
    RunComponents();
    if (tweenStage) {
        Guard::Run("tweens stage", [&] { tweenStage->Tick(deltaTime, unscaledDelta); });
    }
    RunLateUpdate();
    Sweep();
    // Runs after the sweep, so it does not meet objects that were just destroyed, and before
    // inFrame is cleared, so it cannot step the loop either.
    if (renderHook) {
        Guard::Run("render hook", renderHook);
    }
    inFrame = false;
}

uint64_t Runtime::AddFrameCallback(std::function<void()> fn) {
    uint64_t id = nextCallbackId.fetch_add(1);
    std::lock_guard lock(callbackMutex);
    pendingCallbacks.push_back({id, std::move(fn), false});
    return id;
}

// A callback not merged yet is erased outright. Another thread may not touch frameCallbacks, which
// the main thread walks without the lock, so its request waits in pendingRemovals for the next
// timers stage.
void Runtime::RemoveFrameCallback(uint64_t id) {
    std::lock_guard lock(callbackMutex);
    auto pending = std::find_if(pendingCallbacks.begin(), pendingCallbacks.end(),
                                [id](const FrameCallback& c) { return c.id == id; });
    if (pending != pendingCallbacks.end()) {
        pendingCallbacks.erase(pending);
        return;
    }
    if (!IsMainThread()) {
        pendingRemovals.push_back(id);
        return;
    }
    // Only marked: the callback may be the one running right now.
    for (auto& callback : frameCallbacks) {
        if (callback.id == id) {
            callback.removed = true;
        }
    }
}

// Leaves out callbacks that are marked or waiting for removal, so a cancelled timer does not keep
// IsIdle false.
size_t Runtime::FrameCallbackCount() const {
    std::lock_guard lock(callbackMutex);
    size_t live = pendingCallbacks.size();
    for (const auto& callback : frameCallbacks) {
        if (!callback.removed &&
            std::find(pendingRemovals.begin(), pendingRemovals.end(), callback.id) == pendingRemovals.end()) {
            ++live;
        }
    }
    return live;
}

void Runtime::RunTimers() {
    {
        // The lock ends with this block, before any callback runs: callbacks may add or remove
        // others, which takes the same non-recursive mutex.
        std::lock_guard lock(callbackMutex);
        for (auto& callback : pendingCallbacks) {
            frameCallbacks.push_back(std::move(callback));
        }
        pendingCallbacks.clear();
        for (uint64_t id : pendingRemovals) {
            for (auto& callback : frameCallbacks) {
                if (callback.id == id) {
                    callback.removed = true;
                }
            }
        }
        pendingRemovals.clear();
    }
    // Additions during this loop land in pendingCallbacks, so frameCallbacks does not move.
    for (auto& callback : frameCallbacks) {
        // Tested at each turn, so a callback removed by an earlier one in this pass no longer
        // runs.
        if (!callback.removed) {
            Guard::Run("frame callback", callback.fn);
        }
    }
    std::erase_if(frameCallbacks, [](const FrameCallback& c) { return c.removed; });
}

void Runtime::RunComponents() {
    // Fixed up front: components added by a hook wait until the next frame. The loops use indexes
    // because such an addition can reallocate the vector.
    size_t count = components.size();
    if (unstartedCount > 0 && startScanDue) {
        // Cleared first: a Start that enables another component asks for the next frame's scan.
        startScanDue = false;
        for (size_t i = 0; i < count; ++i) {
            Component* component = components[i];
            if (component && !component->started && component->IsActiveAndEnabled()) {
                // Set before the hook, so Start is not repeated. Components that are not active
                // and enabled stay unstarted until a later scan.
                component->started = true;
                --unstartedCount;
                Component::CallHook(*component, &Component::Start, "Start");
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (component && component->started && component->Runnable()) {
            Component::CallHook(*component, &Component::Update, "Update");
        }
    }
}

void Runtime::RunLateUpdate() {
    size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (component && component->started && component->Runnable()) {
            Component::CallHook(*component, &Component::LateUpdate, "LateUpdate");
        }
    }
}

// The stored slot lets ForgetComponent find the entry without a search.
void Runtime::RegisterComponent(Component& component) {
    component.updateSlot = components.size();
    components.push_back(&component);
    ++unstartedCount;
    startScanDue = true;
}

void Runtime::ForgetComponent(Component& component) {
    size_t slot = component.updateSlot;
    // The slot must still hold this component, so a second call, or one after the list was
    // emptied, changes nothing. The entry is nulled, not erased, to keep the indexes of running
    // loops valid.
    if (slot < components.size() && components[slot] == &component) {
        components[slot] = nullptr;
        componentsHaveHoles = true;
        if (!component.started) {
            --unstartedCount;
        }
    }
}

// Keeps the order and renumbers: [A, null, B] becomes [A, B], and B's slot goes from 2 to 1. It
// must not run inside a component loop, because the indexes shift.
void Runtime::CompactComponents() {
    std::erase(components, nullptr);
    for (size_t i = 0; i < components.size(); ++i) {
        components[i]->updateSlot = i;
    }
    componentsHaveHoles = false;
}

void Runtime::QueueDestroy(SceneObject& object) {
    destroyObjects.emplace_back(&object);
}
void Runtime::QueueDestroy(Component& component) {
    destroyComponents.emplace_back(&component);
}

void Runtime::Sweep() {
    for (int round = 0; !destroyObjects.empty() || !destroyComponents.empty(); ++round) {
        if (round == MAX_SWEEP_ROUNDS) {
            Log::Error("End-of-frame destroy did not settle: destroy hooks keep destroying more");
            break;
        }
        // The lists are moved out because hooks may queue more while these loops run; additions
        // are handled in the next round. The clear gives the moved-from vector a known empty
        // state.
        auto queuedComponents = std::move(destroyComponents);
        destroyComponents.clear();
        auto queuedObjects = std::move(destroyObjects);
        destroyObjects.clear();
        for (auto& handle : queuedComponents) {
            // Empty if the target is already gone, for example a child freed along with a parent
            // earlier in the same list.
            if (Component* component = handle.Get()) {
                DestroyComponentNow(*component);
            }
        }
        for (auto& handle : queuedObjects) {
            if (SceneObject* object = handle.Get()) {
                DestroyObjectNow(*object);
            }
        }
    }
    if (componentsHaveHoles) {
        CompactComponents();
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    // The flags change before each hook, so a nested destroy does not run the same hook twice.
    if (!component.hooksFinished) {
        if (component.enabledHooked) {
            component.enabledHooked = false;
            Component::CallHook(component, &Component::OnDisable, "OnDisable");
        }
        component.hooksFinished = true;
        Component::CallHook(component, &Component::OnDestroy, "OnDestroy");
        component.DisposeAll();
    }
    auto& list = component.owner->components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Taken out of the list before it is freed, so the destructor runs when the owner no
        // longer lists the component.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

void Runtime::DestroyObjectNow(SceneObject& object) {
    // Made before the hooks run, since one of them could free the object.
    Handle<SceneObject> handle(&object);
    RunDisableAndDestroyHooks(object);
    if (SceneObject* alive = handle.Get()) {
        std::unique_ptr<SceneObject> owned = alive->Detach();
    }
}

// Works in three passes over the subtree: every OnDisable, then every OnDestroy, then the
// disposables. An OnDestroy hook therefore runs before this method disposes anything in the
// subtree.
void Runtime::RunDisableAndDestroyHooks(SceneObject& object) {
    // Snapshot the subtree first: hooks may change the hierarchy.
    std::vector<Handle<SceneObject>> subtree;
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* at = stack.back();
        stack.pop_back();
        subtree.emplace_back(at);
        // Pushed in reverse so that the first child is popped first: children A and B give the
        // object, A, A's subtree, then B.
        for (auto it = at->children.rbegin(); it != at->children.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    for (auto& handle : subtree) {
        if (SceneObject* at = handle.Get()) {
            // The size is read again at each turn, so a component added by a hook is covered too.
            for (size_t i = 0; i < at->components.size(); ++i) {
                Component& component = *at->components[i];
                if (!component.hooksFinished && component.enabledHooked) {
                    component.enabledHooked = false;
                    Component::CallHook(component, &Component::OnDisable, "OnDisable");
                }
            }
        }
    }
    for (auto& handle : subtree) {
        if (SceneObject* at = handle.Get()) {
            for (size_t i = 0; i < at->components.size(); ++i) {
                Component& component = *at->components[i];
                if (!component.hooksFinished) {
                    component.hooksFinished = true;
                    Component::CallHook(component, &Component::OnDestroy, "OnDestroy");
                }
            }
        }
    }
    for (auto& handle : subtree) {
        if (SceneObject* at = handle.Get()) {
            for (auto& component : at->components) {
                component->DisposeAll();
            }
            at->DisposeAll();
        }
    }
}

} // namespace platform::runtime

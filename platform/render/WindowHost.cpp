/*
 * Drives the runtime from a window, one frame after another. The constructor routes the window's
 * callbacks into the runtime's input queue, and RunFrame polls the window, steps the runtime once
 * and draws if needed. Comparing the UI version with the one last drawn tells whether the picture
 * is out of date. Run then waits as long as NextFrameDelay says, handling events meanwhile, so an
 * idle or purely decorative screen steps less often.
 */
#include "platform/render/WindowHost.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "platform/render/SceneRenderer.h"
#include "platform/render/Surface.h"
#include "platform/render/Window.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIVersion.h"

namespace platform::render {

using runtime::TextInputEvent;

namespace {

// The switch has no default, so a compiler can warn about a key added without a mapping. The final
// return covers values outside the enum.
TextInputEvent::Kind KindOf(Window::Key key) {
    switch (key) {
    case Window::Key::Backspace: return TextInputEvent::Kind::Backspace;
    case Window::Key::Enter: return TextInputEvent::Kind::Enter;
    case Window::Key::Delete: return TextInputEvent::Kind::Delete;
    case Window::Key::Left: return TextInputEvent::Kind::Left;
    case Window::Key::Right: return TextInputEvent::Kind::Right;
    case Window::Key::Home: return TextInputEvent::Kind::Home;
    case Window::Key::End: return TextInputEvent::Kind::End;
    case Window::Key::Tab: return TextInputEvent::Kind::Tab;
    case Window::Key::BackTab: return TextInputEvent::Kind::BackTab;
    }
    return TextInputEvent::Kind::Text;
}

} // namespace

// Input callbacks only queue, so the runtime is not changed in the middle of event handling. They
// hold references to the runtime and this host, so both must outlive the connection.
WindowHost::WindowHost(runtime::Runtime& runtime, SceneRenderer& renderer, Window& window)
    : runtime(runtime), renderer(renderer), window(window) {
    runtime::Input& input = runtime.GetInput();
    window.onTap = [&input](Point logical) { input.QueueTap({logical.x, logical.y}); };
    window.onScroll = [&input](Point logical, Point delta) {
        input.QueueScroll({logical.x, logical.y}, {delta.x, delta.y});
    };
    window.onPointerDown = [&input](Point logical) { input.QueuePointerDown({logical.x, logical.y}); };
    window.onPointerUp = [&input](Point logical) { input.QueuePointerUp({logical.x, logical.y}); };
    window.onBack = [&input] { input.QueueBackKey(); };
    window.onText = [&input](const std::string& utf8) { input.QueueText({TextInputEvent::Kind::Text, utf8}); };
    window.onKey = [&input](Window::Key key) {
        input.QueueText({KindOf(key), {}});
    };
    window.onQuit = [&runtime] { runtime.App().Quit(); };
    window.onExposed = [this] { exposed = true; };
    window.onError = [](const std::string& message) { runtime::Log::Error(message); };
}

// The window may live longer than this host, and its callbacks would then use a dead this or
// input, so all ten are cleared.
WindowHost::~WindowHost() {
    window.onTap = nullptr;
    window.onScroll = nullptr;
    window.onPointerDown = nullptr;
    window.onPointerUp = nullptr;
    window.onBack = nullptr;
    window.onText = nullptr;
    window.onKey = nullptr;
    window.onQuit = nullptr;
    window.onExposed = nullptr;
    window.onError = nullptr;
}

namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration LOOP_INTERVAL =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / WindowHost::LOOP_DRAWS_PER_SECOND));
// A paced frame wakes up to a millisecond early or late; it still counts as one interval on.
constexpr Clock::duration LOOP_SLACK = std::chrono::milliseconds(2);

} // namespace

// A maxFrames of 0 or less sets no limit. The return value counts frames run, including those that
// drew nothing.
int64_t WindowHost::Run(int64_t maxFrames) {
    runtime.SetClockMode(runtime::ClockMode::Real);
    const auto frameTime =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(runtime.FixedFrameSeconds()));
    int64_t frames = 0;
    while (!runtime.App().QuitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        const Clock::time_point start = Clock::now();
        RunFrame();
        ++frames;
        // The deadline counts from the frame's start, so work done in the frame shortens the wait.
        // Say frames take 16 ms and a quiet one waits 33 ms: an event at 5 ms moves the deadline
        // to 16 ms, and one at 20 ms ends the wait at once.
        Clock::time_point deadline = start + NextFrameDelay();
        const Clock::time_point soonest = start + frameTime;
        // Waiting on events rather than sleeping: input is handled as it comes, and a stream of
        // mouse motion does not speed the frames up beyond the frame rate.
        for (Clock::time_point now = Clock::now(); now < deadline && !runtime.App().QuitRequested(); now = Clock::now()) {
            // The cast drops fractions, so less than a millisecond left becomes 0; waiting 1
            // instead avoids spinning through empty polls.
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
            if (window.WaitEvent(static_cast<int>(left > 0 ? left : 1)) > 0) deadline = std::min(deadline, soonest);
        }
    }
    return frames;
}

void WindowHost::RunFrame() {
    frameStart = Clock::now();
    window.PollEvents();
    // A close request handled just above ends the frame before the runtime steps again.
    if (runtime.App().QuitRequested()) return;
    const uint64_t versionBefore = ui::UIVersion::Current();
    // Both counters are read before the step, so their growth covers this step alone.
    const uint64_t pacedBefore = runtime.PacedChanges();
    runtime.Step(1);
    const uint64_t changes = ui::UIVersion::Current() - versionBefore;
    const runtime::IFrameStage* tweens = runtime.TweenStage();
    // Loops may change anything; while they alone play, frames are drawn at their pace anyway.
    const bool loopsPlay = tweens && tweens->LoopsOnly();
    // Must be settled before Draw, which may bump the version itself. Without loops alone playing,
    // the step is quiet only if paced changes account for all its changes: 3 changes with 3 paced
    // are quiet, 4 with 3 paced are not.
    quietFrame = runtime.OnlyTimersAndLoopsRun() && (loopsPlay || changes <= runtime.PacedChanges() - pacedBefore);
    if (NeedsDraw()) Draw();
    bool wanted = ui::EventSystem::KeyboardRequested();
    // The window is told only when the wish changes, not on each frame.
    if (wanted != textInputActive) {
        window.SetTextInputActive(wanted);
        textInputActive = wanted;
    }
}

Clock::duration WindowHost::NextFrameDelay() const {
    const auto frameTime =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(runtime.FixedFrameSeconds()));
    // An exposure still set here means the draw was put off, as with an empty window, so the
    // normal rate is kept.
    if (!quietFrame || exposed) return frameTime;
    // Nothing waits to be drawn, so the full loop interval can pass.
    if (ui::UIVersion::Current() == drawnVersion) return LOOP_INTERVAL;
    // A loop's change not drawn yet waits for the loops' next draw.
    const runtime::IFrameStage* tweens = runtime.TweenStage();
    // If the last draw began 10 ms before this frame, about 23 ms of the 33 ms interval remain.
    // The frame time is the lower bound.
    if (tweens && tweens->LoopsOnly()) return std::max(frameTime, lastDraw + LOOP_INTERVAL - frameStart);
    return frameTime;
}

// An exposure overrides pacing. An unchanged version with no tween running needs no draw. While
// only loops play, the draw waits for the interval less the slack, about 31 ms, so a frame woken
// slightly early is not put off for another round. Anything else is drawn at once.
bool WindowHost::NeedsDraw() const {
    if (exposed) return true;
    const runtime::IFrameStage* tweens = runtime.TweenStage();
    if (ui::UIVersion::Current() == drawnVersion && (!tweens || tweens->IsIdle())) return false;
    // A change waits at most one interval: it is drawn with the loops' next frame.
    if (tweens && tweens->LoopsOnly()) return frameStart - lastDraw >= LOOP_INTERVAL - LOOP_SLACK;
    return true;
}

void WindowHost::Draw() {
    try {
        int width = 0, height = 0;
        window.PixelSize(width, height);
        // Leaves exposed and the drawn version as they are, so the draw is still due once the
        // window has a size.
        if (width <= 0 || height <= 0) return;
        bool fresh = false;
        if (!surface || surface->PixelWidth() != width || surface->PixelHeight() != height) {
            surface = std::make_unique<Surface>(width, height);
            fresh = true;
        }
        // A new surface holds no earlier frame to build on, and an exposed window may have lost
        // its contents, so both need everything drawn and shown.
        if (fresh || exposed) {
            renderer.Draw(runtime, *surface);
            window.Present(*surface);
        } else {
            // The surface still holds the last frame: only what changed is drawn and shown.
            DamageTracker::Damage damage = renderer.DrawChanged(runtime, *surface);
            if (damage.whole) {
                // Damage that is neither whole nor has rects presents nothing, because an empty
                // list would be taken as the full surface. The frame still counts as drawn.
                window.Present(*surface);
            } else if (!damage.pixels.empty()) {
                window.PresentRegions(*surface, damage.pixels);
            }
        }
        // Read after drawing: laying out during the draw may bump the version itself.
        drawnVersion = ui::UIVersion::Current();
        exposed = false;
        ++drawCount;
        lastDraw = frameStart;
    } catch (const std::exception& e) {
        // Tried again on the next change, not every frame.
        drawnVersion = ui::UIVersion::Current();
        exposed = false;
        runtime::Log::Error(std::string("Frame not drawn: ") + e.what());
    }
}

} // namespace platform::render

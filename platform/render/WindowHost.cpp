#include "platform/render/WindowHost.h"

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

int64_t WindowHost::Run(int64_t maxFrames) {
    using Clock = std::chrono::steady_clock;
    runtime.SetClockMode(runtime::ClockMode::Real);
    auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(runtime.FixedFrameSeconds()));
    int64_t frames = 0;
    while (!runtime.App().QuitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        Clock::time_point deadline = Clock::now() + frameTime;
        RunFrame();
        ++frames;
        // Waiting on events rather than sleeping: input is handled as it comes, and a stream of
        // mouse motion does not speed the frames up.
        for (Clock::time_point now = Clock::now(); now < deadline && !runtime.App().QuitRequested(); now = Clock::now()) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
            window.WaitEvent(static_cast<int>(left > 0 ? left : 1));
        }
    }
    return frames;
}

void WindowHost::RunFrame() {
    window.PollEvents();
    if (runtime.App().QuitRequested()) return;
    runtime.Step(1);
    if (NeedsDraw()) Draw();
    bool wanted = ui::EventSystem::KeyboardRequested();
    if (wanted != textInputActive) {
        window.SetTextInputActive(wanted);
        textInputActive = wanted;
    }
}

bool WindowHost::NeedsDraw() const {
    if (exposed) return true;
    const runtime::IFrameStage* tweens = runtime.TweenStage();
    if (ui::UIVersion::Current() == drawnVersion && (!tweens || tweens->IsIdle())) return false;
    if (tweens && tweens->LoopsOnly()) {
        // A change waits at most one interval: it is drawn with the loops' next frame.
        constexpr auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / LOOP_DRAWS_PER_SECOND));
        return std::chrono::steady_clock::now() - lastDraw >= interval;
    }
    return true;
}

void WindowHost::Draw() {
    try {
        int width = 0, height = 0;
        window.PixelSize(width, height);
        if (width <= 0 || height <= 0) return;
        bool fresh = false;
        if (!surface || surface->PixelWidth() != width || surface->PixelHeight() != height) {
            surface = std::make_unique<Surface>(width, height);
            fresh = true;
        }
        if (fresh || exposed) {
            renderer.Draw(runtime, *surface);
            window.Present(*surface);
        } else {
            // The surface still holds the last frame: only what changed is drawn and shown.
            DamageTracker::Damage damage = renderer.DrawChanged(runtime, *surface);
            if (damage.whole) {
                window.Present(*surface);
            } else if (!damage.pixels.empty()) {
                window.PresentRegions(*surface, damage.pixels);
            }
        }
        // Read after drawing: laying out during the draw may bump the version itself.
        drawnVersion = ui::UIVersion::Current();
        exposed = false;
        ++drawCount;
        lastDraw = std::chrono::steady_clock::now();
    } catch (const std::exception& e) {
        // Tried again on the next change, not every frame.
        drawnVersion = ui::UIVersion::Current();
        exposed = false;
        runtime::Log::Error(std::string("Frame not drawn: ") + e.what());
    }
}

} // namespace platform::render

#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace platform::runtime {
class Runtime;
}

namespace platform::render {

class SceneRenderer;
class Surface;
class Window;

// Runs the runtime on the real clock in a window: window input becomes runtime input (taps and
// scrolls at logical points, Escape the back key, typed text, Backspace and Enter), closing the
// window quits the app, and a frame is drawn only when the UI changed, a tween is playing, or the
// window was exposed or resized. While only endless tweens play, at most LOOP_DRAWS_PER_SECOND
// frames a second are drawn. Main thread only; the window's callbacks are its own while it lives.
class WindowHost {
public:
    // The pace of the robot's poses: decoration looks the same at it and costs half.
    static constexpr int LOOP_DRAWS_PER_SECOND = 30;

    WindowHost(runtime::Runtime& runtime, SceneRenderer& renderer, Window& window);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Frames at the runtime's frame rate until the app quits or maxFrames have run (0: no
    // limit); returns the frames run.
    int64_t Run(int64_t maxFrames = 0);
    // One frame without pacing: pending window events, a runtime step, a draw when needed.
    void RunFrame();
    bool NeedsDraw() const;
    int DrawCount() const { return drawCount; }

private:
    void Draw();

    runtime::Runtime& runtime;
    SceneRenderer& renderer;
    Window& window;
    std::unique_ptr<Surface> surface;
    uint64_t drawnVersion = 0;
    bool exposed = true;
    bool textInputActive = false;
    int drawCount = 0;
    std::chrono::steady_clock::time_point lastDraw;
};

} // namespace platform::render

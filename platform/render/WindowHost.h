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
// frames a second are drawn, and a frame in which nothing but such decoration changed (or nothing)
// is followed by a wait until the next paced frame rather than by a step every frame; input cuts
// that wait short. Main thread only; the window's callbacks are its own while it lives.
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
    // How long after the start of the frame just run the next one starts: the runtime's frame
    // time, or the loops' interval when that frame left nothing but decoration to show.
    std::chrono::steady_clock::duration NextFrameDelay() const;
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
    // Start of the frame being run and of the last one drawn: paced frames are timed by their
    // starts, so the time a draw takes does not push the next one back an interval.
    std::chrono::steady_clock::time_point frameStart;
    std::chrono::steady_clock::time_point lastDraw;
    // Whether the last frame changed only decoration at its pace (or nothing).
    bool quietFrame = false;
};

} // namespace platform::render

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Letterbox.h"
#include "platform/render/Point.h"
#include "platform/render/PointerGesture.h"
#include "platform/render/Rect.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform::render {

class Surface;

// A resizable SDL2 window that shows rendered surfaces and turns input into callbacks. The app
// loop paces frames: it calls PollEvents() or WaitEvent(), draws when something changed, and
// Present()s. Callbacks run on the calling thread; an exception from one goes to onError.
// The left button taps, or drags (see PointerGesture); the wheel scrolls. Touch needs nothing of
// its own: SDL turns the first finger into these mouse events.
class Window {
public:
    enum class Key { Backspace, Enter, Delete, Left, Right, Home, End, Tab, BackTab };

    static constexpr int DEFAULT_WIDTH = 450;
    static constexpr int DEFAULT_HEIGHT = 800;
    // Logical px one wheel notch scrolls.
    static constexpr float WHEEL_STEP = 120.0f;

    // True when a display is named (DISPLAY or WAYLAND_DISPLAY) and SDL's video starts.
    static bool HasDisplay();

    // Throws std::runtime_error when SDL cannot open the window.
    explicit Window(const std::string& title, int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT,
                    int logicalWidth = 1080, int logicalHeight = 1920);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows the surface scaled to fit the window (letterboxed, aspect kept).
    void Present(const Surface& surface);
    // The same when only these pixel rects of the surface changed since the last Present: only
    // they are copied to the window.
    void PresentRegions(const Surface& surface, const std::vector<Rect>& pixels);
    // Handles every pending event; returns how many there were.
    int PollEvents();
    // Waits up to timeoutMs for an event, then handles it and everything pending; returns how
    // many events were handled (0 on timeout).
    int WaitEvent(int timeoutMs);

    // The drawable size in pixels: a Surface of this size is shown one to one.
    void PixelSize(int& width, int& height) const;
    // Window coordinates (as in mouse events) to logical canvas coordinates.
    Point WindowToLogical(Point window) const;
    // Asks the platform for text input (on-screen keyboard where there is one).
    void SetTextInputActive(bool active);

    std::function<void(Point logical)> onTap;  // mouse button released inside the canvas, not after a drag
    // A wheel turn or a drag at a logical point; delta in logical px, positive y shows content
    // further down (the wheel rolled toward the user, the pointer dragged upward).
    std::function<void(Point logical, Point delta)> onScroll;
    // The left button's press and release, tap or drag alike (a swipe reads both ends).
    std::function<void(Point logical)> onPointerDown;
    std::function<void(Point logical)> onPointerUp;
    std::function<void()> onBack;              // Escape released
    std::function<void(const std::string& utf8)> onText;
    std::function<void(Key key)> onKey;
    std::function<void()> onQuit;
    std::function<void()> onExposed;           // resized or uncovered: draw again
    std::function<void(const std::string& message)> onError;

private:
    void Handle(const SDL_Event& event);
    template <class Callback, class... Args> void Call(const Callback& callback, Args&&... args);
    void Report(const std::string& message);
    bool InCanvas(Point logical) const;
    void OutputSize(int& width, int& height) const;
    bool PresentToFramebuffer(const Surface& surface, const std::vector<Rect>& pixels);
    void PresentToTexture(const Surface& surface, const std::vector<Rect>& pixels);

    SDL_Window* window = nullptr;
    // nullptr when frames go straight to the window's framebuffer: no GPU context to feed (a
    // software one costs a core's share per frame) and only the changed rects reach the display.
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    int logicalWidth = 1080;
    int logicalHeight = 1920;
    // The last presented surface: its letterbox inside the window and the canvas's inside it.
    Letterbox presentFit;
    Letterbox surfaceFit;
    bool presented = false;
    PointerGesture gesture;
};

} // namespace platform::render

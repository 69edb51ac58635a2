/*
 * Opens an SDL window, copies finished frames into it and turns SDL events into callbacks. The
 * constructor settles how frames are shown: through the window's framebuffer, or through a
 * renderer and a streaming texture when there is none. Both ways record how the frame was fitted
 * into the window, and WindowToLogical runs that fitting backwards to place pointer events on the
 * canvas. PollEvents and WaitEvent feed Handle, which passes left-button events through the
 * gesture and reaches the callbacks through Call, so their exceptions end up in Report.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/render/Surface.h"

namespace platform::render {

namespace {

// A variable that is set but empty counts as not set.
bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool Window::HasDisplay() {
    if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL counts subsystem starts, so this undoes just the probe's own start and leaves video
    // running for a window that is already open.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

Window::Window(const std::string& title, int width, int height, int logicalWidth, int logicalHeight)
    : logicalWidth(logicalWidth), logicalHeight(logicalHeight) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    // Asks for linear filtering when a texture is scaled. SDL reads the hint as a texture is
    // created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The window's own framebuffer where the platform has one (X11); else a renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL does not let a window surface and a renderer share one window, so a renderer is created
    // only after the surface was refused. A synchronised renderer is tried first, then the
    // software one.
    if (window && !SDL_GetWindowSurface(window)) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window || (!renderer && !SDL_GetWindowSurface(window))) {
        // Copied before the cleanup, whose SDL calls could replace the error text. The destructor
        // does not run when a constructor throws, so the window and the video start are released
        // here.
        std::string reason = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + reason);
    }
}

Window::~Window() {
    // Children go before their owners: destroying the renderer also frees its textures, so freeing
    // the texture afterwards would touch a dead object.
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// An empty rect list stands for the whole surface, so a caller with nothing changed should skip
// presenting rather than pass an empty list.
void Window::Present(const Surface& surface) { PresentRegions(surface, {}); }

void Window::PresentRegions(const Surface& surface, const std::vector<Rect>& pixels) {
    // Both paths read the pixel memory directly, so pending drawing has to reach it first.
    surface.Flush();
    if (renderer) {
        PresentToTexture(surface, pixels);
    } else if (!PresentToFramebuffer(surface, pixels)) {
        Report(std::string("cannot show the frame in the window: ") + SDL_GetError());
    }
}

bool Window::PresentToFramebuffer(const Surface& surface, const std::vector<Rect>& pixels) {
    // Fetched anew for each frame, because SDL invalidates the window's surface when the window is
    // resized.
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) return false;
    // Wraps the pixels without copying them. SDL_FreeSurface releases just the wrapper, and the
    // const_cast holds because source is only read from.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(surface.Data()), surface.PixelWidth(), surface.PixelHeight(), 32, surface.Stride(),
        SDL_PIXELFORMAT_ARGB8888);
    if (!source) return false;
    // Copies pixels as they are. With blending on, pixels that are not opaque would mix with the
    // previous frame.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    presentFit = Letterbox::Fit(surface.PixelWidth(), surface.PixelHeight(), target->w, target->h);
    surfaceFit = surface.Fit();
    presented = true;
    bool same = target->w == surface.PixelWidth() && target->h == surface.PixelHeight();
    bool ok = true;
    std::vector<SDL_Rect> areas;
    // Rects are in surface pixels, so they match the window only at equal sizes. Otherwise the
    // whole frame is scaled, whatever rects were given.
    if (same && !pixels.empty()) {
        for (const Rect& r : pixels) {
            SDL_Rect area{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
            if (area.w <= 0 || area.h <= 0) continue;
            // SDL writes the clipped rectangle back into the destination argument, so a copy is
            // passed and area stays as it was for the update below.
            SDL_Rect to = area;
            // The blit stands before ok in the expression, so the remaining rects are still copied
            // after one has failed.
            ok = SDL_BlitSurface(source, &area, target, &to) == 0 && ok;
            areas.push_back(area);
        }
    } else if (same) {
        ok = SDL_BlitSurface(source, nullptr, target, nullptr) == 0;
    } else {
        // A resize the next frame has not caught up with: scaled into its letterbox.
        Rect content = presentFit.ContentRect(surface.PixelWidth(), surface.PixelHeight());
        // The size is rounded to the nearest pixel, so a width of 449.6 becomes 450 instead of
        // losing a column.
        SDL_Rect dest{static_cast<int>(content.x), static_cast<int>(content.y), static_cast<int>(content.width + 0.5f),
                      static_cast<int>(content.height + 0.5f)};
        // Paints the bars and clears what an earlier frame left there.
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        ok = SDL_BlitScaled(source, nullptr, target, &dest) == 0;
    }
    SDL_FreeSurface(source);
    if (!ok) return false;
    // No areas means a full or scaled copy, or a list whose rects were all empty; the whole window
    // is then updated.
    if (areas.empty()) return SDL_UpdateWindowSurface(window) == 0;
    return SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size())) == 0;
}

void Window::PresentToTexture(const Surface& surface, const std::vector<Rect>& pixels) {
    bool whole = pixels.empty();
    // The texture matches the surface's pixel size, so a resize replaces it. A new texture holds
    // no earlier frame, which is why the rects are then ignored and everything is uploaded. After
    // a failed creation texture is null, so the next frame tries again.
    if (!texture || textureWidth != surface.PixelWidth() || textureHeight != surface.PixelHeight()) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    surface.PixelWidth(), surface.PixelHeight());
        if (!texture) {
            Report(std::string("cannot create the window's texture: ") + SDL_GetError());
            return;
        }
        textureWidth = surface.PixelWidth();
        textureHeight = surface.PixelHeight();
        whole = true;
    }
    if (whole) {
        if (SDL_UpdateTexture(texture, nullptr, surface.Data(), surface.Stride()) != 0) {
            Report(std::string("cannot update the window's texture: ") + SDL_GetError());
            return;
        }
    } else {
        for (const Rect& r : pixels) {
            SDL_Rect area{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
            if (area.w <= 0 || area.h <= 0) continue;
            // SDL wants the address of the rect's first pixel, at 4 bytes a pixel. With a stride
            // of 4320, x = 10 and y = 2 start at byte 2 * 4320 + 10 * 4 = 8680. The stride remains
            // that of the full surface, so SDL steps over the pixels beside the rect.
            const std::uint8_t* first = surface.Data() + static_cast<size_t>(area.y) * surface.Stride() +
                                        static_cast<size_t>(area.x) * 4;
            if (SDL_UpdateTexture(texture, &area, first, surface.Stride()) != 0) {
                Report(std::string("cannot update the window's texture: ") + SDL_GetError());
                return;
            }
        }
    }
    int outputWidth = 0, outputHeight = 0;
    OutputSize(outputWidth, outputHeight);
    presentFit = Letterbox::Fit(textureWidth, textureHeight, outputWidth, outputHeight);
    surfaceFit = surface.Fit();
    presented = true;
    Rect area = presentFit.ContentRect(textureWidth, textureHeight);
    SDL_Rect dest{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width + 0.5f),
                  static_cast<int>(area.height + 0.5f)};
    // The back buffer's contents are undefined after a present, so the bars and the complete
    // texture are drawn again even when few pixels were uploaded.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &dest);
    SDL_RenderPresent(renderer);
}

void Window::OutputSize(int& width, int& height) const {
    // Both stay 0 when no output can be had, so callers must be ready for an empty size.
    width = height = 0;
    if (renderer) {
        SDL_GetRendererOutputSize(renderer, &width, &height);
    } else if (SDL_Surface* target = SDL_GetWindowSurface(window)) {
        width = target->w;
        height = target->h;
    }
}

int Window::PollEvents() {
    int count = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event);
        ++count;
    }
    return count;
}

// Blocks for the first event only; whatever else is pending is then drained without waiting. The 1
// counts the event handled here.
int Window::WaitEvent(int timeoutMs) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, timeoutMs)) return 0;
    Handle(event);
    return 1 + PollEvents();
}

void Window::PixelSize(int& width, int& height) const { OutputSize(width, height); }

// Goes from window points to output pixels, then to the frame's pixels, then to the canvas. In a
// window 450 points wide with 900 output pixels, x = 100 becomes pixel 200 before the fits are
// undone. Before a frame has been presented, the canvas is taken as fitted straight into the
// output. A window size of 0 skips the scaling and so the division by zero.
Point Window::WindowToLogical(Point p) const {
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    OutputSize(outputWidth, outputHeight);
    // Mouse positions are in window points; high-DPI outputs have more pixels than points.
    Point pixel{windowWidth > 0 ? p.x * outputWidth / windowWidth : p.x,
                windowHeight > 0 ? p.y * outputHeight / windowHeight : p.y};
    if (!presented) return Letterbox::Fit(logicalWidth, logicalHeight, outputWidth, outputHeight).ToLogical(pixel);
    return surfaceFit.ToLogical(presentFit.ToLogical(pixel));
}

void Window::SetTextInputActive(bool active) {
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Window::Handle(const SDL_Event& event) {
    auto logicalAt = [this](int x, int y) { return WindowToLogical({static_cast<float>(x), static_cast<float>(y)}); };
    switch (event.type) {
    case SDL_QUIT: Call(onQuit); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            Point logical = logicalAt(event.button.x, event.button.y);
            gesture.Press(logical);
            Call(onPointerDown, logical);
        }
        break;
    case SDL_MOUSEMOTION:
        // Motion without a press is ignored, so hovering causes no callbacks.
        if (gesture.Pressed()) {
            Point logical = logicalAt(event.motion.x, event.motion.y);
            if (!(event.motion.state & SDL_BUTTON_LMASK)) {
                // The release happened where we could not see it: the gesture ends without a tap.
                gesture.Release(logical);
            } else if (auto scroll = gesture.Move(logical)) {
                Call(onScroll, scroll->point, scroll->delta);
            }
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            Point logical = logicalAt(event.button.x, event.button.y);
            // Release may yield a last piece of scrolling and says whether the press was a tap.
            // Listeners get the scroll, then the tap, then the pointer-up. A tap outside the
            // canvas is dropped, but the pointer-up is still sent so that a press gets its end.
            PointerGesture::Released released = gesture.Release(logical);
            if (released.scroll) Call(onScroll, released.scroll->point, released.scroll->delta);
            if (released.tap && InCanvas(logical)) Call(onTap, logical);
            Call(onPointerUp, logical);
        }
        break;
    case SDL_MOUSEWHEEL: {
#if SDL_VERSION_ATLEAST(2, 0, 18)
        float x = event.wheel.preciseX, y = event.wheel.preciseY; // fractions of a notch from touchpads
#else
        float x = static_cast<float>(event.wheel.x), y = static_cast<float>(event.wheel.y);
#endif
        // SDL reports reversed values in this mode; negating them gives one sign convention for
        // the code below.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            x = -x;
            y = -y;
        }
#if SDL_VERSION_ATLEAST(2, 26, 0)
        // Where the pointer was when the wheel turned, not where it is now.
        Point logical = logicalAt(event.wheel.mouseX, event.wheel.mouseY);
#else
        int mouseX = 0, mouseY = 0;
        SDL_GetMouseState(&mouseX, &mouseY);
        Point logical = logicalAt(mouseX, mouseY);
#endif
        // SDL's y is positive away from the user, which shows content further up.
        Point delta{x * WHEEL_STEP, -y * WHEEL_STEP};
        // One notch toward the user arrives as y = -1 and becomes a delta of +120. Turns over the
        // letterbox bars and turns without movement are dropped.
        if (InCanvas(logical) && !(delta == Point{})) Call(onScroll, logical, delta);
        break;
    }
    case SDL_KEYUP:
        // Acting on release gives one call per press, since a held key repeats its key-down
        // events.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) Call(onBack);
        break;
    case SDL_KEYDOWN:
        switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: Call(onKey, Key::Backspace); break;
        case SDLK_DELETE: Call(onKey, Key::Delete); break;
        case SDLK_LEFT: Call(onKey, Key::Left); break;
        case SDLK_RIGHT: Call(onKey, Key::Right); break;
        case SDLK_HOME: Call(onKey, Key::Home); break;
        case SDLK_END: Call(onKey, Key::End); break;
        case SDLK_TAB: Call(onKey, (event.key.keysym.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab); break;
        default: break;
        }
        // Enter ignores key repeat, so holding it submits once, while the keys above do repeat and
        // a held Backspace goes on erasing.
        if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) && !event.key.repeat)
            Call(onKey, Key::Enter);
        break;
    // Typed characters come through this event, already composed as UTF-8, so the key-down case
    // leaves printable keys alone.
    case SDL_TEXTINPUT: Call(onText, std::string(event.text.text)); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED)
            Call(onExposed);
        break;
    default: break;
    }
}

// An unset callback is skipped. Exceptions stop here because one that escaped would leave the
// polling loop with events still queued.
template <class Callback, class... Args> void Window::Call(const Callback& callback, Args&&... args) {
    if (!callback) return;
    try {
        callback(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        Report(std::string("window callback failed: ") + e.what());
    } catch (...) {
        Report("window callback failed");
    }
}

// The far edges are outside: on a canvas 1080 wide, x = 1079.9 is in and 1080 is not.
bool Window::InCanvas(Point logical) const {
    return logical.x >= 0 && logical.y >= 0 && logical.x < logicalWidth && logical.y < logicalHeight;
}

// Falls back to standard error when onError is unset or throws. That exception is swallowed
// because Report also runs inside Call's handlers, where a new one would escape to the event loop.
void Window::Report(const std::string& message) {
    if (onError) {
        try {
            onError(message);
            return;
        } catch (...) {
        }
    }
    std::cerr << "render: " << message << '\n';
}

} // namespace platform::render

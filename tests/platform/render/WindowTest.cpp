/*
 * Tests the Window by itself, without a host or runtime. The callbacks are set first, then SDL
 * events are pushed, and a single PollEvents call delivers them in order; each callback writes to
 * a log that is compared as a whole. Positions and distances arrive in canvas units of 1080 by
 * 1920, 2.4 to a window point.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/Surface.h"
#include "platform/render/Window.h"
#include "SdlEvents.h"

using namespace platform::render;
using namespace sdl_events;

// Needs a display (the lead runs it under Xvfb); skipped elsewhere.
TEST(WindowTest, PresentsFramesAndTurnsInputIntoCallbacks) {
    if (!Window::HasDisplay()) GTEST_SKIP() << "no display (set DISPLAY, e.g. under xvfb-run)";
    Window window("render test");
    int width = 0, height = 0;
    window.PixelSize(width, height);
    ASSERT_GT(width, 0);
    Surface surface(width, height);
    surface.Clear(Color::Black());
    {
        // The inner scope ends the painter before the surface is handed to the window.
        Painter p(surface);
        p.FillRect({0, 0, 1080, 1920}, Color::FromHex("#EAF4FF"));
    }
    window.Present(surface);
    // Empties the queue of events that opening the window may have caused, before any callback is
    // set that would record them.
    window.PollEvents();

    std::vector<Point> taps;
    std::vector<std::string> log;
    window.onTap = [&](Point p) { taps.push_back(p); };
    window.onBack = [&] { log.push_back("back"); };
    window.onText = [&](const std::string& text) { log.push_back("text " + text); };
    window.onKey = [&](Window::Key key) {
        log.push_back(key == Window::Key::Enter ? "enter" : key == Window::Key::Backspace ? "backspace" : "other key");
    };
    // Logs first and then throws. The exception must not leave PollEvents: it is reported through
    // onError, and the events still queued are delivered.
    window.onQuit = [&] { log.push_back("quit"); throw std::runtime_error("boom"); };
    window.onError = [&](const std::string& message) { log.push_back("error " + message); };

    // The window's centre is the canvas's.
    PushButton(SDL_MOUSEBUTTONUP, Window::DEFAULT_WIDTH / 2, Window::DEFAULT_HEIGHT / 2);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);  // only the release is the back key
    PushText("ก้");
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    PushKey(SDL_KEYDOWN, SDLK_RETURN);
    PushQuit();
    PushKey(SDL_KEYUP, SDLK_ESCAPE);  // handled although the quit handler threw

    window.PollEvents();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0].x, 540, 4);
    EXPECT_NEAR(taps[0].y, 960, 4);
    std::vector<std::string> expected{"back", "text ก้", "backspace", "enter", "quit",
                                      "error window callback failed: boom", "back"};
    EXPECT_EQ(log, expected);
    // PollEvents has used up the queue, so there is nothing to wait for and the result is 0.
    EXPECT_EQ(window.WaitEvent(10), 0);
}

TEST(WindowTest, TheWheelAndADragScrollAndADragDoesNotTap) {
    if (!Window::HasDisplay()) GTEST_SKIP() << "no display (set DISPLAY, e.g. under xvfb-run)";
    Window window("render test");
    window.PollEvents();
    std::vector<std::string> log;
    // Adds half a unit away from zero before the cast cuts off the fraction. So -59.6 becomes -60,
    // where the cast alone would give -59.
    auto rounded = [](float v) { return std::to_string(static_cast<int>(v + (v < 0 ? -0.5f : 0.5f))); };
    window.onTap = [&](Point) { log.push_back("tap"); };
    window.onScroll = [&](Point at, Point delta) {
        log.push_back("scroll@" + rounded(at.x) + "," + rounded(at.y) + " by " + rounded(delta.x) + "," +
                      rounded(delta.y));
    };
    const int cx = Window::DEFAULT_WIDTH / 2, cy = Window::DEFAULT_HEIGHT / 2; // the canvas's (540, 960)

    PushWheel(cx, cy, -1, SDL_MOUSEWHEEL_NORMAL);  // toward the user: further down
    PushWheel(cx, cy, -1, SDL_MOUSEWHEEL_FLIPPED); // natural scrolling reverses it
    // Half notches count too: one notch is 120 units, so half a notch the other way gives -60.
    PushWheel(cx, cy, 0.5f, SDL_MOUSEWHEEL_NORMAL);
    // A press held and moved 20 window points up (48 logical): past the threshold, a drag.
    PushButton(SDL_MOUSEBUTTONDOWN, cx, cy);
    // These 5 points are 12 units, still under the threshold, and nothing is reported yet. The
    // next move then reports the full 48 from the press on, so the first part is not lost. The
    // scroll is placed where the press was, not where the pointer has got to.
    PushMotion(cx, cy - 5, SDL_BUTTON_LMASK);
    PushMotion(cx, cy - 20, SDL_BUTTON_LMASK);
    PushButton(SDL_MOUSEBUTTONUP, cx, cy - 20);
    // A press that hardly moves stays a tap.
    PushButton(SDL_MOUSEBUTTONDOWN, cx, cy);
    // 2 points are 4.8 units, below the threshold, so the release still counts as a tap.
    PushMotion(cx + 2, cy, SDL_BUTTON_LMASK);
    PushButton(SDL_MOUSEBUTTONUP, cx + 2, cy);
    window.PollEvents();

    std::vector<std::string> expected{"scroll@540,960 by 0,120", "scroll@540,960 by 0,-120",
                                      "scroll@540,960 by 0,-60", "scroll@540,960 by 0,48", "tap"};
    EXPECT_EQ(log, expected);
}

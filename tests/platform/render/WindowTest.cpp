#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/Surface.h"
#include "platform/render/Window.h"

using namespace platform::render;

namespace {

void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

} // namespace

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
        Painter p(surface);
        p.FillRect({0, 0, 1080, 1920}, Color::FromHex("#EAF4FF"));
    }
    window.Present(surface);
    window.PollEvents();

    std::vector<Point> taps;
    std::vector<std::string> log;
    window.onTap = [&](Point p) { taps.push_back(p); };
    window.onBack = [&] { log.push_back("back"); };
    window.onText = [&](const std::string& text) { log.push_back("text " + text); };
    window.onKey = [&](Window::Key key) { log.push_back(key == Window::Key::Enter ? "enter" : "backspace"); };
    window.onQuit = [&] { log.push_back("quit"); throw std::runtime_error("boom"); };
    window.onError = [&](const std::string& message) { log.push_back("error " + message); };

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONUP;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = Window::DEFAULT_WIDTH / 2;  // the window's centre is the canvas's
    click.button.y = Window::DEFAULT_HEIGHT / 2;
    SDL_PushEvent(&click);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);  // only the release is the back key
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "ก้");
    SDL_PushEvent(&text);
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    PushKey(SDL_KEYDOWN, SDLK_RETURN);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);  // handled although the quit handler threw

    window.PollEvents();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0].x, 540, 4);
    EXPECT_NEAR(taps[0].y, 960, 4);
    std::vector<std::string> expected{"back", "text ก้", "backspace", "enter", "quit",
                                      "error window callback failed: boom", "back"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(window.WaitEvent(10), 0);
}

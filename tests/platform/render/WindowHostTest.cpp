#include "SceneFixture.h"

#include <SDL.h>

#include <cstring>

#include "platform/render/Window.h"
#include "platform/render/WindowHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

using namespace platform::ui;
using platform::render::Window;
using platform::render::WindowHost;

namespace {

void PushClick(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key, Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void PushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

} // namespace

// Runs under Xvfb (see tests/e2e); skipped where no display exists.
class WindowHostTest : public SceneFixture {};

TEST_F(WindowHostTest, DrawsOnlyOnChangeAndTurnsWindowInputIntoRuntimeInput) {
    if (!Window::HasDisplay()) GTEST_SKIP() << "no display (set DISPLAY, e.g. under xvfb-run)";
    EventSystem events(runtime);
    int taps = 0;
    SceneObject& buttonObject = Place(canvasObject, "Button", 0, 0, 1080, 960);
    buttonObject.AddComponent<platform::ui::Image>();
    buttonObject.AddComponent<Button>().AddListener([&taps] { ++taps; });
    SceneObject& fieldObject = Box(canvasObject, "Field", 0, 960, 1080, 960, {1, 1, 1, 1}).GetSceneObject();
    auto& field = fieldObject.AddComponent<InputField>();

    Window window("window host test");
    WindowHost host(runtime, renderer, window);
    host.RunFrame();
    host.RunFrame();
    EXPECT_EQ(host.DrawCount(), 1) << "the first frame, then nothing changed";
    Label(canvasObject, "New", 100, 100, 400, 100, "ใหม่");
    host.RunFrame();
    EXPECT_EQ(host.DrawCount(), 2);

    // The top half of the window is the button; the bottom half the field.
    PushClick(Window::DEFAULT_WIDTH / 2, Window::DEFAULT_HEIGHT / 4);
    PushClick(Window::DEFAULT_WIDTH / 2, Window::DEFAULT_HEIGHT * 3 / 4);
    PushText("ก้");
    PushKey(SDLK_BACKSPACE, SDL_KEYDOWN);
    PushText("ข");
    host.RunFrame();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(field.GetText(), "กข");
    PushKey(SDLK_RETURN, SDL_KEYDOWN);
    host.RunFrame();
    EXPECT_FALSE(field.IsFocused());

    PushKey(SDLK_ESCAPE, SDL_KEYUP);
    host.RunFrame();
    EXPECT_TRUE(runtime.GetInput().BackKeyReleasedThisFrame());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    host.RunFrame();
    EXPECT_TRUE(runtime.App().QuitRequested());
    EXPECT_EQ(host.Run(100), 0) << "a quit app runs no more frames";
}

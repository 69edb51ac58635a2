/*
 * Drives a WindowHost by hand, one RunFrame at a time, with SDL events pushed into the queue
 * beforehand. A frame takes the queued window events, passes them to the runtime's input and so to
 * the UI, and draws only if there is reason to. The first two tests follow taps, keys, text, wheel
 * and drags to the widgets; the others check how often the host draws and how long NextFrameDelay
 * tells it to wait. The canvas is 1080 by 1920 units, and one window point is 2.4 of them.
 */
#include "SceneFixture.h"
#include "SdlEvents.h"

#include <SDL.h>

#include <chrono>
#include <cstring>

#include "platform/render/Window.h"
#include "platform/render/WindowHost.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"

using namespace platform::ui;
using platform::render::Window;
using platform::render::WindowHost;
using namespace sdl_events;

// Runs under Xvfb (see tests/e2e); skipped where no display exists.
class WindowHostTest : public SceneFixture {};

TEST_F(WindowHostTest, DrawsOnlyOnChangeAndTurnsWindowInputIntoRuntimeInput) {
    if (!Window::HasDisplay()) GTEST_SKIP() << "no display (set DISPLAY, e.g. under xvfb-run)";
    // The event system has to exist before the first frame, since it carries the runtime's input
    // to the button and the field.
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
    PushButton(SDL_MOUSEBUTTONUP, Window::DEFAULT_WIDTH / 2, Window::DEFAULT_HEIGHT / 4);
    // This tap must come before the text: events are handled in queue order, and only a focused
    // field takes typing. A release without a press before it counts as a tap.
    PushButton(SDL_MOUSEBUTTONUP, Window::DEFAULT_WIDTH / 2, Window::DEFAULT_HEIGHT * 3 / 4);
    PushText("ก้");
    // Backspace removes one code point, not the whole cluster. It takes only the tone mark and
    // leaves the consonant, which is why the result below has two letters.
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    PushText("ข");
    host.RunFrame();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(field.GetText(), "กข");
    // The caret keys reach the field too.
    PushKey(SDL_KEYDOWN, SDLK_HOME);
    // Typed at the start, this makes "คกข". End and Left then put the caret before the last
    // letter, and Delete removes that letter, leaving "คก".
    PushText("ค");
    PushKey(SDL_KEYDOWN, SDLK_END);
    PushKey(SDL_KEYDOWN, SDLK_LEFT);
    PushKey(SDL_KEYDOWN, SDLK_DELETE);
    host.RunFrame();
    EXPECT_EQ(field.GetText(), "คก");
    PushKey(SDL_KEYDOWN, SDLK_RETURN);
    host.RunFrame();
    EXPECT_FALSE(field.IsFocused());

    // The runtime reports the back key on the release, so no key-down event is pushed.
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    host.RunFrame();
    EXPECT_TRUE(runtime.GetInput().BackKeyReleasedThisFrame());

    PushQuit();
    host.RunFrame();
    EXPECT_TRUE(runtime.App().QuitRequested());
    EXPECT_EQ(host.Run(100), 0) << "a quit app runs no more frames";
}

TEST_F(WindowHostTest, TheWheelOverAListScrollsItAndADragAcrossAButtonDoesNotTapIt) {
    if (!Window::HasDisplay()) GTEST_SKIP() << "no display (set DISPLAY, e.g. under xvfb-run)";
    EventSystem events(runtime);
    SceneObject& listObject = Place(canvasObject, "List", 0, 0, 1080, 1920);
    auto& list = listObject.AddComponent<ScrollView>();
    auto& content = platform::ui::RectTransform::Of(listObject.CreateChild("Content"));
    // Anchored along the list's top edge with the pivot at the top, the content hangs down from
    // there at the list's full width. It is 5000 high in a view of 1920, which leaves 3080 to
    // scroll, far more than the 240 used below.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 5000});
    list.SetContent(&content);
    int taps = 0;
    // The row covers the whole window, so the press and the release below both land on its button.
    // Only the rule that a drag is not a tap can keep the count at 0.
    SceneObject& row = Place(content.GetSceneObject(), "Row", 0, 0, 1080, 1920);
    row.AddComponent<platform::ui::Image>();
    row.AddComponent<Button>().AddListener([&taps] { ++taps; });

    Window window("window host test");
    WindowHost host(runtime, renderer, window);
    host.RunFrame();
    PushWheel(Window::DEFAULT_WIDTH / 2, Window::DEFAULT_HEIGHT / 2, -2); // two notches toward the user
    host.RunFrame();
    EXPECT_FLOAT_EQ(content.GetScreenRect().y, -2 * Window::WHEEL_STEP);

    // Pressed on the row, dragged 100 window points down, released: the list follows, no tap.
    const int x = Window::DEFAULT_WIDTH / 2, y = Window::DEFAULT_HEIGHT / 2;
    PushButton(SDL_MOUSEBUTTONDOWN, x, y);
    // The mask tells the window that the left button is held during the move; the distance of 100
    // points is 240 canvas units, exactly what the wheel scrolled before.
    PushMotion(x, y + 100, SDL_BUTTON_LMASK);
    PushButton(SDL_MOUSEBUTTONUP, x, y + 100);
    // Press, move and release are all handled in this one frame, so the input reports both pointer
    // down and pointer up for it.
    host.RunFrame();
    EXPECT_EQ(taps, 0);
    EXPECT_FLOAT_EQ(content.GetScreenRect().y, 0) << "dragged down 240 logical px: back at the top";
    // A swipe reads both ends of the drag.
    EXPECT_TRUE(runtime.GetInput().PointerDownThisFrame());
    EXPECT_TRUE(runtime.GetInput().PointerUpThisFrame());
    EXPECT_NEAR(runtime.GetInput().PointerPosition().y, 1920 / 2 + 240, 1);
}

TEST_F(WindowHostTest, EndlessLoopsAloneAreDrawnAtTheFigurePaceAndAnEndingTweenEveryFrame) {
    if (!Window::HasDisplay()) GTEST_SKIP() << "no display (set DISPLAY, e.g. under xvfb-run)";
    platform::ui::Image& box = Box(canvasObject, "Pulse", 0, 0, 200, 200, {1, 0, 0, 1});
    // Starts a fade of 10 seconds, long enough that none ends within the frames run here. A loop
    // count of -1 repeats for ever, while 1 gives a tween that ends.
    auto fade = [&box](float alpha, int loops) {
        platform::tween::TweenManager::Get()
            .To<float>([&box] { return box.GetColor().a; },
                       [&box](float a) {
                           auto color = box.GetColor();
                           color.a = a;
                           box.SetColor(color);
                       },
                       alpha, 10)
            .SetLoops(loops);
    };
    Window window("window host loops test");
    WindowHost host(runtime, renderer, window);
    host.RunFrame();
    fade(0, -1);
    // Back-to-back frames are far quicker than the loops' interval: no more than the first draws.
    const int before = host.DrawCount();
    for (int i = 0; i < 5; ++i) host.RunFrame();
    EXPECT_LE(host.DrawCount() - before, 1);
    // The endless loop is still running. One ending tween beside it is enough to lift the host
    // back to a draw in each frame.
    fade(0.5f, 1);
    const int ending = host.DrawCount();
    for (int i = 0; i < 5; ++i) host.RunFrame();
    EXPECT_EQ(host.DrawCount() - ending, 5);
}

namespace {

// Changes its image every frame, as a scroll's fling does.
class EveryFrame : public platform::runtime::Component {
protected:
    // Flips red between 0 and 1, so each call sets a value that differs from the last one. Setting
    // the same colour again might not count as a change.
    void Update() override {
        auto* image = GetComponent<platform::ui::Image>();
        auto color = image->GetColor();
        color.r = color.r > 0.5f ? 0 : 1;
        image->SetColor(color);
    }
};

} // namespace

TEST_F(WindowHostTest, AFrameThatLeftOnlyLoopsOrNothingWaitsForTheLoopsPaceAndAnyOtherChangeForTheNextFrame) {
    if (!Window::HasDisplay()) GTEST_SKIP() << "no display (set DISPLAY, e.g. under xvfb-run)";
    using std::chrono::milliseconds;
    platform::ui::Image& box = Box(canvasObject, "Pulse", 0, 0, 200, 200, {1, 0, 0, 1});
    Window window("window host pace test");
    WindowHost host(runtime, renderer, window);
    host.RunFrame();
    host.RunFrame();
    // The second frame changed nothing, so the wait is the slow one used for loops, cut to whole
    // milliseconds.
    const auto paced = std::chrono::duration_cast<milliseconds>(host.NextFrameDelay()).count();
    EXPECT_EQ(paced, 1000 / WindowHost::LOOP_DRAWS_PER_SECOND) << "nothing changed";

    auto& tweens = platform::tween::TweenManager::Get();
    // Returns the tween so that the caller can make it endless or kill it. The callbacks run in
    // later frames and hold the box by reference, so the box must stay alive as long as the tween
    // does.
    auto alphaTo = [&box, &tweens](float alpha, float seconds) -> platform::tween::Tween& {
        return tweens.To<float>([&box] { return box.GetColor().a; },
                                [&box](float a) {
                                    auto color = box.GetColor();
                                    color.a = a;
                                    box.SetColor(color);
                                },
                                alpha, seconds);
    };
    alphaTo(0, 10).SetLoops(-1);
    // The cast cuts off the fraction: a frame of 1/60 s is 16.67 ms and counts as 16. The delays
    // below are cut the same way, so they can be compared exactly.
    const auto frameTime = std::chrono::duration_cast<milliseconds>(std::chrono::duration<double>(runtime.FixedFrameSeconds())).count();
    for (int i = 0; i < 3; ++i) {
        host.RunFrame();
        EXPECT_GT(std::chrono::duration_cast<milliseconds>(host.NextFrameDelay()).count(), frameTime)
            << "an endless loop alone waits for its next draw";
    }

    platform::tween::Tween& ending = alphaTo(0.5f, 10);
    host.RunFrame();
    const auto everyFrame = std::chrono::duration_cast<milliseconds>(host.NextFrameDelay()).count();
    EXPECT_EQ(everyFrame, frameTime) << "a tween that ends";
    // With the ending tween gone, only the endless loop is left, and the longer wait must come
    // back by itself.
    ending.Kill();
    host.RunFrame();
    EXPECT_GT(std::chrono::duration_cast<milliseconds>(host.NextFrameDelay()).count(), frameTime);

    // Work posted while the frame drains the queue waits for the next frame.
    runtime.PostToMain([this] { runtime.PostToMain([] {}); });
    // This frame runs the outer task, which posts the inner one. The queue is then not empty when
    // the frame ends, so the next frame may not be put off.
    host.RunFrame();
    EXPECT_EQ(std::chrono::duration_cast<milliseconds>(host.NextFrameDelay()).count(), everyFrame) << "posted work";
    // Runs the inner task, so that no posted work is left to influence the next check.
    host.RunFrame();

    // Without the tweens, the component added next is the only source of changes, and the short
    // delay can be put down to it.
    tweens.KillAll();
    box.GetSceneObject().AddComponent<EveryFrame>();
    host.RunFrame();
    host.RunFrame();
    EXPECT_EQ(std::chrono::duration_cast<milliseconds>(host.NextFrameDelay()).count(), everyFrame)
        << "a change every frame that is not decoration";
}

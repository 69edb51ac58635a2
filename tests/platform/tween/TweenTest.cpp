/*
 * Checks single tweens: easing, delay, loops, pause and restart, killing, object links, time scale
 * and failing callbacks. A tween reads its start through a getter and writes each frame through a
 * setter, here mostly onto the fixture's value. Tests move time by whole frames with Step or by
 * simulated milliseconds with AdvanceMillis, at 60 frames a second, then look at the value, the
 * handle and the callback counters. The final tests manage their own Runtime, as tweens depend on
 * one being alive.
 */
#include "platform/runtime/Color.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/runtime/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform::runtime;
using namespace platform::tween;

namespace {

struct TweenFixture : ::testing::Test {
    float value = 0;
    Runtime runtime;

    // Sets no ease, so the default curve applies; tests that expect proportional values set
    // Ease::Linear themselves.
    PropertyTween<float>& ValueTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

} // namespace

TEST_F(TweenFixture, ReachesItsEndValueAndCompletesOnce) {
    int completions = 0;
    int updates = 0;
    value = 10;
    TweenHandle handle = ValueTo(20, 0.25f).OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
    runtime.Step(1);
    EXPECT_GT(value, 10);
    EXPECT_LT(value, 20);
    runtime.AdvanceMillis(250);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completions, 1);
    // 16 frames have run by now, but the tween ended on the fifteenth and was not updated again.
    EXPECT_EQ(updates, 15) << "0.25 s at 60 Hz is 15 frames";
    EXPECT_FALSE(handle.IsActive()) << "killed once complete";
    runtime.Step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(runtime.PumpUntilIdle(1));
}

TEST_F(TweenFixture, DelayHoldsTheStartAndTheStartValueIsReadWhenItBegins) {
    ValueTo(1, 0.1f).SetDelay(0.5f).SetEase(Ease::Linear);
    runtime.AdvanceMillis(400);
    value = 0.5f; // changed during the delay: the tween starts from here
    // Brings the total to exactly the 0.5 s delay, so the tween is at its start and has not moved
    // yet.
    runtime.AdvanceMillis(100);
    EXPECT_EQ(value, 0.5f);
    // Three of the six frames that 0.1 s takes, so half way from 0.5 to 1.
    runtime.Step(3);
    EXPECT_NEAR(value, 0.5f + 0.5f * (3.0f / 6.0f), 1e-3);
}

TEST_F(TweenFixture, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enumerators by number, so an ease placed outside this range would go untested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        // Both ends are compared exactly, because a tween must land on its end value without
        // rounding error; the check at 0.999 catches a curve that jumps there at the last moment.
        EXPECT_EQ(Easing::Evaluate(ease, 0), 0) << e;
        EXPECT_EQ(Easing::Evaluate(ease, 1), 1) << e;
        EXPECT_NEAR(Easing::Evaluate(ease, 0.999f), 1, 0.02) << e;
    }
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.6f, 5), 1.3f) << "a large overshoot goes well past the end";
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0);
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutCubic, 0.5f), 0.5f, 1e-6);
    // 1 - (1 - 0.5)^3 = 0.875, the number the default ease is recognised by in the next test.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-6);
}

TEST_F(TweenFixture, DefaultEaseIsOutCubic) {
    ValueTo(1, 1);
    runtime.AdvanceMillis(500);
    EXPECT_NEAR(value, 0.875f, 1e-4);
}

TEST_F(TweenFixture, DestroyingTheLinkedObjectKillsItsTweensWithoutCompleting) {
    SceneObject& object = runtime.CreateObject("dialog");
    int completions = 0;
    TweenHandle handle = ValueTo(1, 1).SetLink(object).OnComplete([&] { ++completions; });
    runtime.Step(2);
    float frozen = value;
    object.Destroy();
    // The frame after Destroy must drop the tween without writing the value or reporting
    // completion.
    runtime.Step(1);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(value, frozen) << "no setter call once the link is being destroyed";
    runtime.AdvanceMillis(2000);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(completions, 0);
}

// Being hidden suspends only endless tweens. A finite one goes on so that it still completes,
// which is why two tweens are linked to the same object here.
TEST_F(TweenFixture, AnEndlessLoopOnAHiddenObjectRestsAndPlaysOnWhenShown) {
    SceneObject& parent = runtime.CreateObject("panel");
    SceneObject& pulse = runtime.CreateObject("pulse");
    // Only the parent is switched off below, so the loop must rest because of an inactive
    // ancestor.
    pulse.SetParent(&parent);
    ValueTo(1, 1).SetLoops(-1).SetLink(pulse);
    float ending = 0;
    TweenHandle fade = Tweens::To([&] { return ending; }, [&](float v) { ending = v; }, 1.0f, 1.0f).SetLink(pulse);
    runtime.Step(3);
    parent.SetActive(false);
    runtime.Step(1);
    const float rested = value;
    const float fading = ending;
    EXPECT_FALSE(runtime.IsIdle()) << "a tween that ends plays on while hidden";
    // Longer than what is left of the one-second fade, so only the resting loop remains
    // afterwards.
    runtime.AdvanceMillis(1500);
    EXPECT_EQ(value, rested) << "the hidden loop does not move";
    EXPECT_GT(ending, fading);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(runtime.IsIdle()) << "the hidden loop asks for no frames";
    parent.SetActive(true);
    EXPECT_FALSE(runtime.IsIdle());
    runtime.Step(1);
    EXPECT_NE(value, rested) << "it moves again on the first frame it is shown";
}

TEST_F(TweenFixture, KillWithCompleteJumpsToTheEnd) {
    int completions = 0;
    TweenHandle handle = ValueTo(5, 1).OnComplete([&] { ++completions; });
    runtime.Step(1);
    // Sets the end value and fires the completion within the call; no frame is needed. A second
    // call on the dead handle must do nothing.
    handle.Kill(true);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completions, 1);
    handle.Kill(true);
    EXPECT_EQ(completions, 1);
    TweenHandle quiet = ValueTo(9, 1).OnComplete([&] { ++completions; });
    // Killed before its first frame and without completing, so value keeps the 5 from the tween
    // above.
    quiet.Kill();
    runtime.Step(5);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    // SetUpdate(true) puts this tween on unscaled time; the other one stands still at time scale
    // 0.
    ValueTo(1, 0.5f).SetUpdate(true);
    runtime.SetTimeScale(0);
    runtime.AdvanceMillis(500);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(scaled, 0);
}

TEST_F(TweenFixture, LoopsRestartOrYoyo) {
    std::vector<float> ends;
    ValueTo(1, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        ends.push_back(value);
    });
    runtime.AdvanceMillis(500);
    EXPECT_NEAR(value, 1, 1e-4);
    runtime.AdvanceMillis(250);
    EXPECT_NEAR(value, 0.5f, 1e-3) << "second loop runs backwards";
    runtime.AdvanceMillis(250);
    // Completion comes after the backward loop, with the value exactly back at its start.
    EXPECT_EQ(ends, (std::vector<float>{0}));

    float restart = 0;
    TweenHandle endless = Tweens::To([&] { return restart; }, [&](float v) { restart = v; }, 1.0f, 0.5f)
                              .SetEase(Ease::Linear)
                              .SetLoops(-1);
    // One full loop of 0.5 s and half of the next; a restart loop jumps back to 0 in between.
    runtime.AdvanceMillis(750);
    EXPECT_NEAR(restart, 0.5f, 1e-3);
    EXPECT_FALSE(runtime.PumpUntilIdle(10)) << "an endless tween is never idle";
    endless.Kill();
    EXPECT_TRUE(runtime.PumpUntilIdle(1));
}

TEST_F(TweenFixture, PauseHoldsAndRestartPlaysFromTheStartValue) {
    value = 2;
    // Without auto-kill the tween outlives its completion, which the second Restart below needs.
    TweenHandle handle = ValueTo(4, 1).SetEase(Ease::Linear).SetAutoKill(false);
    runtime.AdvanceMillis(500);
    handle.Pause();
    float held = value;
    runtime.AdvanceMillis(500);
    EXPECT_EQ(value, held);
    EXPECT_TRUE(runtime.IsIdle()) << "a paused tween does not keep the loop busy";
    handle.Restart();
    // The start value is written by Restart itself, before any frame runs.
    EXPECT_EQ(value, 2);
    runtime.AdvanceMillis(1000);
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(handle.IsActive()) << "kept after completion: auto-kill is off";
    handle.Restart();
    runtime.AdvanceMillis(500);
    EXPECT_NEAR(value, 3, 1e-3);
}

TEST_F(TweenFixture, ThrowingCallbacksAreLoggedAndCompletionStillRuns) {
    LogCapture log;
    int completions = 0;
    // 0.1 s is 6 frames. In each one the setter throws and the update callback still runs and
    // throws as well, giving 6 log entries of each kind; neither stops the tween from finishing.
    Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 0.1f)
        .OnUpdate([] { throw std::runtime_error("update broke"); })
        .OnComplete([&] { ++completions; });
    runtime.AdvanceMillis(200);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "setter broke"), 6);
    EXPECT_EQ(log.Count(LogLevel::Error, "update broke"), 6);
}

TEST(TweenValues, ColoursAndVectorsInterpolatePerChannel) {
    Runtime runtime;
    Color colour{1, 0, 0, 0};
    Vector3 position{0, 0, 0};
    Tweens::To([&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0, 1, 1}, 1)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return position; }, [&](Vector3 p) { position = p; }, Vector3{10, -10, 2}, 1)
        .SetEase(Ease::Linear);
    // Half way, red has fallen from 1 to 0.5 while blue and alpha have risen to it, so channels
    // move independently and in either direction.
    runtime.AdvanceMillis(500);
    EXPECT_NEAR(colour.r, 0.5f, 1e-3);
    EXPECT_NEAR(colour.b, 0.5f, 1e-3);
    EXPECT_NEAR(colour.a, 0.5f, 1e-3);
    EXPECT_NEAR(position.x, 5, 1e-3);
    EXPECT_NEAR(position.y, -5, 1e-3);
    runtime.AdvanceMillis(500);
    EXPECT_EQ(colour, (Color{0, 0, 1, 1}));
    EXPECT_EQ(position, (Vector3{10, -10, 2}));
}

// A plain TEST, because the fixture would bring a Runtime with it.
TEST(TweenValues, CreatingATweenWithoutARuntimeIsAClearError) {
    EXPECT_THROW(Tweens::CreateSequence(), std::logic_error);
}

TEST(TweenValues, AFreshRuntimeStartsWithoutTheOldTweens) {
    // Outlives the first runtime because the endless tween's getter and setter refer to it.
    float value = 0;
    {
        Runtime first;
        Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10).SetLoops(-1);
        first.Step(1);
    }
    Runtime second;
    // The endless tween was never killed, so only the end of the first runtime can have removed
    // it.
    EXPECT_EQ(Tweens::PlayingCount(), 0u);
}

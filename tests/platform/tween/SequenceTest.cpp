/*
 * Checks how sequences place tweens and callbacks on one timeline, and how loops, pause, restart,
 * nesting and object links act on the whole. Each test builds a sequence, advances the fixture's
 * Runtime by simulated time, and compares plain variables that the tweens write through setters.
 * Time moves only through those calls, so the expected values follow from the sum of the advances
 * so far. The last two tests drive per-character tweens through CharacterAnimator.
 */
#include "platform/runtime/Runtime.h"
#include "platform/tween/CharacterAnimator.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace platform::runtime;
using namespace platform::tween;

namespace {

struct SequenceFixture : ::testing::Test {
    float x = 0;
    float y = 0;
    Runtime runtime;

    // The getter and setter hold target by reference, so it must outlive the tween. Linear easing
    // makes the value at any moment plain proportion, which the expected numbers rely on.
    PropertyTween<float>& Linear(float& target, float end, float duration) {
        auto& tween =
            Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, end, duration);
        tween.SetEase(Ease::Linear);
        return tween;
    }
};

} // namespace

TEST_F(SequenceFixture, AppendJoinInsertAndCallbacksPlaceTweensOnOneTimeline) {
    std::vector<std::string> events;
    Sequence& sequence = Tweens::CreateSequence();
    // The layout: x runs 0 to 0.5 s with y joined at the same start, "half" sits at 0.5 s, and x
    // runs again from 0.5 to 1 s. InsertCallback takes an absolute time, so "start" fires first
    // although it is added late.
    sequence.Append(Linear(x, 1, 0.5f))
        .Join(Linear(y, 1, 0.25f))
        .AppendCallback([&] { events.push_back("half"); })
        .Append(Linear(x, 3, 0.5f)) // starts from where the first move ended
        .InsertCallback(0, [&] { events.push_back("start"); })
        .OnComplete([&] { events.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

    runtime.AdvanceMillis(250);
    EXPECT_NEAR(x, 0.5f, 1e-3);
    EXPECT_NEAR(y, 1, 1e-3);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    runtime.AdvanceMillis(500);
    // At 0.75 s the second move is half done: 1 + (3 - 1) * 0.5 = 2.
    EXPECT_NEAR(x, 2, 1e-3);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "half"}));
    runtime.AdvanceMillis(250);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "half", "done"}));
    EXPECT_TRUE(runtime.PumpUntilIdle(1));
}

TEST_F(SequenceFixture, InsertAtTimeAndIntervalsExtendTheTimeline) {
    Sequence& sequence = Tweens::CreateSequence();
    // x occupies 0.5 to 0.75 s, the interval reaches 1 s, and y ends at 1.25 s. Append continues
    // from the end of the timeline, so the gap before x counts as well.
    sequence.Insert(0.5f, Linear(x, 1, 0.25f)).AppendInterval(0.25f).Append(Linear(y, 1, 0.25f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
    runtime.AdvanceMillis(400);
    EXPECT_EQ(x, 0) << "not reached yet: untouched";
    runtime.AdvanceMillis(350);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    runtime.AdvanceMillis(500);
    EXPECT_EQ(y, 1);
}

TEST_F(SequenceFixture, EndlessYoyoPlaysForwardThenBackward) {
    Sequence& sequence = Tweens::CreateSequence();
    sequence.Append(Linear(x, 1, 0.5f)).Append(Linear(y, 1, 0.5f)).SetLoops(-1, LoopType::Yoyo);
    runtime.AdvanceMillis(1000);
    EXPECT_NEAR(x, 1, 1e-3);
    EXPECT_NEAR(y, 1, 1e-3);
    // 1.25 s in total is 0.25 s into the backward loop, the same place as 0.75 s forwards, where y
    // is half way.
    runtime.AdvanceMillis(250);
    EXPECT_NEAR(y, 0.5f, 1e-3) << "backwards: the last tween unwinds first";
    EXPECT_NEAR(x, 1, 1e-3);
    runtime.AdvanceMillis(500);
    EXPECT_NEAR(y, 0, 1e-3);
    EXPECT_NEAR(x, 0.5f, 1e-3);
    // 2.15 s in total is 0.15 s into the third loop, so x is 0.15 / 0.5 = 0.3.
    runtime.AdvanceMillis(400);
    EXPECT_NEAR(x, 0.3f, 1e-3) << "third loop forwards again";
    EXPECT_NEAR(y, 0, 1e-3);
}

TEST_F(SequenceFixture, RestartLoopsRewindEveryTween) {
    int callbacks = 0;
    Sequence& sequence = Tweens::CreateSequence();
    sequence.AppendCallback([&] { ++callbacks; }).Append(Linear(x, 1, 0.5f)).SetLoops(3);
    // The first loop ends at 0.5 s, leaving 0.1 s of the second: x is 0.1 / 0.5 = 0.2.
    runtime.AdvanceMillis(600);
    EXPECT_NEAR(x, 0.2f, 1e-3);
    EXPECT_EQ(callbacks, 2) << "the callback at 0 fires at each loop's start";
    // Runs past the end of the third loop at 1.5 s; x stays at its end value and no fourth
    // callback comes.
    runtime.AdvanceMillis(1000);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(callbacks, 3);
}

TEST_F(SequenceFixture, PausedSequenceRestartsFromItsBeginning) {
    // A start value other than 0 shows that restarting returns to the value read from x, not to
    // zero.
    x = 5;
    Sequence& sequence = Tweens::CreateSequence();
    sequence.Append(Linear(x, 6, 1)).SetLoops(-1, LoopType::Yoyo);
    TweenHandle handle = sequence;
    handle.Pause();
    runtime.AdvanceMillis(500);
    EXPECT_EQ(x, 5) << "paused before it ever played";
    handle.Restart();
    runtime.AdvanceMillis(500);
    EXPECT_NEAR(x, 5.5f, 1e-3);
    handle.Pause();
    handle.Restart();
    // Restart rewinds the value at once, without waiting for a frame, and also lifts the pause.
    EXPECT_EQ(x, 5);
    EXPECT_TRUE(handle.IsPlaying());
}

TEST_F(SequenceFixture, NestedTweensIgnoreTheirOwnControls) {
    PropertyTween<float>& inner = Linear(x, 1, 1);
    Tweens::CreateSequence().Append(inner);
    // Once appended, the tween is run by the sequence, so killing it directly has no effect.
    inner.Kill();
    runtime.AdvanceMillis(1000);
    EXPECT_EQ(x, 1) << "a nested tween follows its sequence";
}

TEST_F(SequenceFixture, DestroyingTheLinkedObjectKillsTheWholeSequence) {
    SceneObject& text = runtime.CreateObject("LoadingText");
    Sequence& sequence = Tweens::CreateSequence();
    sequence.Append(Linear(x, 1, 1)).SetLoops(-1, LoopType::Yoyo).SetLink(text);
    runtime.AdvanceMillis(200);
    text.Destroy();
    // Gives the runtime a frame to act on the destruction before the value is sampled.
    runtime.Step(1);
    float frozen = x;
    runtime.AdvanceMillis(500);
    EXPECT_EQ(x, frozen);
    EXPECT_TRUE(runtime.PumpUntilIdle(1));
}

// The loading text's letter wave: each character rises and grows, then drops back with a bounce;
// characters start one after another and the whole wave plays forwards and backwards forever.
TEST_F(SequenceFixture, CharacterWaveStartsEachCharacterOnItsOwnDelay) {
    const int count = 5;
    std::vector<float> offsetY(count, 0);
    std::vector<float> scales(count, 1);
    CharacterAnimator animator(
        count, [&](int i, float, float dy) { offsetY[i] = dy; }, [&](int i, float s) { scales[i] = s; });
    // Builds one sequence per character, each starting 0.2 s after the one before: rise and grow
    // for 0.2 s, then 0.2 s of falling back.
    Sequence& wave = animator.Cascade(0.2f, [&](int i) -> TweenHandle {
        Sequence& one = Tweens::CreateSequence();
        one.Append(animator.OffsetTo(i, {0, 0.5f}, 0.2f).SetEase(Ease::InOutCubic))
            .Join(animator.ScaleTo(i, 1, 0.2f).From(0).SetEase(Ease::OutBack, 5))
            .Append(animator.OffsetTo(i, {0, 0}, 0.2f).SetEase(Ease::OutBounce));
        return one;
    });
    wave.SetLoops(-1, LoopType::Yoyo);
    // The last of the five starts at 4 * 0.2 = 0.8 s and lasts 0.4 s.
    EXPECT_FLOAT_EQ(wave.Duration(), 0.8f + 0.4f);

    runtime.AdvanceMillis(100);
    EXPECT_GT(offsetY[0], 0);
    EXPECT_GT(scales[0], 1) << "out-back with overshoot 5 grows past full size";
    EXPECT_EQ(offsetY[1], 0);
    EXPECT_EQ(scales[1], 1) << "character 1 starts at 0.2 s";
    runtime.AdvanceMillis(200);
    EXPECT_GT(offsetY[1], 0);
    // Character 4 starts at 0.8 s. Until then its scale stays 1: From(0) must not take hold before
    // the tween begins.
    EXPECT_EQ(scales[4], 1);
    runtime.AdvanceMillis(900);
    for (int i = 0; i < count; ++i) {
        EXPECT_NEAR(offsetY[i], 0, 1e-4) << i;
        EXPECT_NEAR(scales[i], 1, 1e-4) << i;
        EXPECT_EQ(animator.Scale(i), scales[i]);
    }
    runtime.AdvanceMillis(1150); // 0.05 s before the backward loop ends
    EXPECT_GT(scales[0], 0) << "backwards: character 0 shrinks back last";
    // Here the wave is back at 0.05 s, before these characters start. Having been rewound, they
    // hold the From value 0, not the 1 they had before their first run.
    for (int i = 1; i < count; ++i) {
        EXPECT_EQ(scales[i], 0) << i;
    }
    EXPECT_FALSE(runtime.PumpUntilIdle(5));
}

TEST_F(SequenceFixture, CharacterTweensOutlivingTheAnimatorReachNoSetter) {
    // Declared outside the block because the setters count into it and the tweens are still
    // running when the animator goes.
    int calls = 0;
    {
        CharacterAnimator animator(
            2, [&](int, float, float) { ++calls; }, [&](int, float) { ++calls; });
        animator.ScaleTo(1, 2, 1);
        animator.OffsetTo(7, {1, 1}, 1); // beyond the text: ignored
        runtime.Step(1);
    }
    int before = calls;
    runtime.AdvanceMillis(500);
    EXPECT_EQ(calls, before);
    // The single step made one setter call, from the scale tween; character 7 of 2 made none.
    EXPECT_EQ(before, 1);
}

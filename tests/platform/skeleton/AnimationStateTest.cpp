/*
 * Plays the stick figure's two animations through an AnimationState and checks the pose, the
 * blend, the errors and the completions that come out. Each test parses a fresh figure, sets an
 * animation on track 0 and moves time only through Update, so every expected value follows from
 * the seconds passed in. The pose is read back by bone and part index. Completions arrive through
 * the onComplete handler while Update is still running, which is why a handler can switch the
 * animation in the middle of a step.
 */
#include "StickFigure.h"

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/FigureLoader.h"
#include "tests/platform/runtime/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform::skeleton;
using platform::runtime::LogLevel;

namespace {

// Goes through the JSON text and the real parser, so the mix time is set the way a figure file
// would set it. With 0 a new animation applies at once.
std::shared_ptr<const FigureData> Stick(float mixSeconds = 0) {
    nlohmann::json figure = StickFigure();
    figure["mix"] = mixSeconds;
    return FigureLoader::Parse(figure.dump(), "stick.json");
}

// Indices into the pose's bone and part lists, in the order the figure lists them: "arm" and
// "hand" both come second.
constexpr int ARM = 1;
constexpr int HAND = 1;

} // namespace

// Keys are eased on the way to the next key, held at the ends, and a loop wraps around.
TEST(AnimationStateTest, InterpolatesKeysWithTheirEase) {
    struct Case {
        const char* animation;
        bool loop;
        double time;
        float rotation, x, y, alpha, red;
    };
    const std::vector<Case> cases = {
        {"Swing", false, 0.0, 0, 0, 0, 1, 1},
        {"Swing", false, 0.25, 22.5f, 0, 0, 1, 1}, // InQuad at half way: a quarter
        {"Swing", false, 0.5, 90, 0, 0, 1, 1},
        {"Swing", false, 0.75, 45, 0, 0, 1, 1},    // linear back
        {"Swing", false, 3.0, 0, 0, 0, 1, 1},      // a one-shot holds its last key
        {"Swing", true, 1.25, 22.5f, 0, 0, 1, 1},  // a loop starts again
        {"Fade", false, 0.5, 0, 17.5f, -8.75f, 0.125f, 0.5f}, // OutCubic at half way: 7/8; colour linear
        {"Fade", false, 1.0, 0, 20, -10, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh state with no mix time for each case, so the pose is the animation's alone. For
        // the loop at 1.25 s the time wraps to 0.25 s, half way to the key at 0.5 s; InQuad gives
        // 0.5 * 0.5 = 0.25, and 0.25 * 90 = 22.5 degrees.
        AnimationState state(Stick());
        ASSERT_TRUE(state.SetAnimation(0, c.animation, c.loop));
        state.Update(c.time);
        const BonePose& arm = state.Pose().Bones()[ARM];
        const platform::render::Color& hand = state.Pose().PartColors()[HAND];
        std::string at = std::string(c.animation) + " at " + std::to_string(c.time);
        EXPECT_NEAR(arm.rotation, c.rotation, 1e-3) << at;
        EXPECT_NEAR(arm.x, c.x, 1e-3) << at;
        EXPECT_NEAR(arm.y, c.y, 1e-3) << at;
        EXPECT_NEAR(hand.a, c.alpha, 1e-3) << at;
        EXPECT_NEAR(hand.r, c.red, 1e-3) << at;
    }
}

TEST(AnimationStateTest, ANewAnimationBlendsInFromTheShownPose) {
    AnimationState state(Stick(0.5f));
    state.SetAnimation(0, "Swing", false);
    state.Update(0.25);
    float shown = state.Pose().Bones()[ARM].rotation;
    EXPECT_GT(shown, 0);
    // 22.5 is what Swing alone gives at 0.25 s. Only 0.25 of the 0.5 s mix has passed, so the
    // shown angle must still be below it.
    EXPECT_LT(shown, 22.5f) << "half way through its blend from the figure's own pose";
    state.SetAnimation(0, "Fade", false);
    EXPECT_FLOAT_EQ(state.Pose().Bones()[ARM].rotation, shown) << "no jump when the animation changes";
    state.Update(0.25);
    EXPECT_GT(state.Pose().Bones()[ARM].rotation, 0);
    // Fade has no rotation keys for the arm, so the angle sinks from the shown one towards the
    // figure's own 0.
    EXPECT_LT(state.Pose().Bones()[ARM].rotation, shown);
    state.Update(0.25);
    EXPECT_EQ(state.Pose().Bones()[ARM].rotation, 0) << "blended in fully after the mix time";
}

TEST(AnimationStateTest, AnUnknownAnimationOrTrackIsLoggedAndChangesNothing) {
    AnimationState state(Stick());
    state.SetAnimation(0, "Swing", true);
    state.Update(0.5);
    // Captured only after the valid calls, so the counts below belong to the two refused ones.
    LogCapture log;
    EXPECT_FALSE(state.SetAnimation(0, "Dance", true));
    EXPECT_FALSE(state.SetAnimation(1, "Fade", true));
    EXPECT_EQ(log.Count(LogLevel::Error, "Figure \"stick\" has no animation \"Dance\""), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "track 1"), 1);
    EXPECT_EQ(state.Current()->name, "Swing");
    EXPECT_DOUBLE_EQ(state.TrackTime(), 0.5);
}

TEST(AnimationStateTest, ALongStepCompletesEveryCyclePassedAndAHandlerMayChangeTheAnimation) {
    AnimationState state(Stick());
    std::vector<TrackCompletion> completions;
    state.onComplete = [&](const TrackCompletion& c) { completions.push_back(c); };
    state.SetAnimation(0, "Swing", true);
    // One step of 3.5 s over a 1 s loop passes the ends at 1, 2 and 3 s. Cycles are numbered from
    // 1.
    state.Update(3.5);
    ASSERT_EQ(completions.size(), 3u);
    EXPECT_EQ(completions[2].cycle, 3);
    EXPECT_TRUE(completions[2].loop);

    // The first completion sets another animation: the old one reports no more cycles.
    completions.clear();
    state.onComplete = [&](const TrackCompletion& c) {
        completions.push_back(c);
        if (c.animation == "Swing") state.SetAnimation(0, "Fade", false);
    };
    state.SetAnimation(0, "Swing", true);
    state.Update(2.5);
    // Swing's end at 2 s goes unreported because the handler replaced it at 1 s. Fade has not
    // completed either, so the rest of the step did not run it to its end.
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(state.Current()->name, "Fade");
    state.Update(1.0);
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(completions[1].animation, "Fade");
    EXPECT_FALSE(completions[1].loop);
}

/*
 * Runs a SkeletonFigure inside a Runtime, without drawing, and checks what the component adds to
 * an animation: completions as an event, redraw requests and the runtime's idle state. The
 * runtime's virtual clock drives everything, through Step for single frames and AdvanceMillis for
 * spans, so no test waits in real time. Redraws are observed through two version numbers, the UI's
 * and the figure's own, which are compared before and after frames.
 */
#include "StickFigure.h"

#include "platform/runtime/Runtime.h"
#include "platform/skeleton/FigureLoader.h"
#include "platform/skeleton/SkeletonFigure.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIVersion.h"
#include "tests/platform/runtime/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform::skeleton;
using platform::runtime::LogLevel;

namespace {

// The runtime has to be declared before the figure, because members are initialised in order and
// the figure is created from it.
struct SkeletonFigureTest : ::testing::Test {
    platform::runtime::Runtime runtime;
    SkeletonFigure& figure = runtime.CreateObject("Robot").AddComponent<SkeletonFigure>();
    std::vector<TrackCompletion> completions;

    SkeletonFigureTest() {
        figure.SetFigure(FigureLoader::Parse(StickFigure().dump(), "stick.json"));
        figure.Completed().Subscribe([this](const TrackCompletion& c) { completions.push_back(c); });
    }
};

} // namespace

TEST_F(SkeletonFigureTest, ALoopReportsEachCycleOnTheVirtualClock) {
    ASSERT_TRUE(figure.SetAnimation(0, "Swing", true));
    // Stops 50 ms before the end of the 1 s loop; the next 100 ms carry it over that end, to 1.05
    // s.
    runtime.AdvanceMillis(950);
    EXPECT_TRUE(completions.empty());
    runtime.AdvanceMillis(100);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].animation, "Swing");
    EXPECT_EQ(completions[0].track, 0);
    EXPECT_TRUE(completions[0].loop);
    // At 3.05 s in all, the ends at 2 s and 3 s have been passed too, which makes three
    // completions.
    runtime.AdvanceMillis(2000);
    ASSERT_EQ(completions.size(), 3u);
    EXPECT_EQ(completions[2].cycle, 3);
    EXPECT_TRUE(runtime.IsIdle()) << "a loop does not keep the runtime busy";
}

// A new pose is drawn again where the figure stands: a moving figure asks for that at most 30
// times a second of 60 frames, while its pose still follows every frame.
TEST_F(SkeletonFigureTest, AMovingFigureAsksForARedrawAtMostThirtyTimesASecond) {
    ASSERT_TRUE(figure.SetAnimation(0, "Swing", true));
    // Lets the change made by SetAnimation take effect first, so the loop counts only what the
    // movement causes.
    runtime.Step();
    int redraws = 0;
    int poses = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const uint64_t version = platform::ui::UIVersion::Current();
        const FigurePose pose = figure.State()->Pose();
        runtime.Step();
        // Adds 0 or 1 per frame, so it counts the frames that asked for a redraw, however far the
        // version rose in each.
        redraws += platform::ui::UIVersion::Current() != version;
        poses += !(figure.State()->Pose() == pose);
    }
    EXPECT_EQ(redraws, 30);
    EXPECT_EQ(poses, 60);
}

TEST_F(SkeletonFigureTest, AFigureNobodySeesAsksForNoRedrawAndShowsItsCurrentPoseWhenSeenAgain) {
    ASSERT_TRUE(figure.SetAnimation(0, "Swing", true));
    platform::runtime::SceneObject& screen = runtime.CreateObject("Screen");
    figure.GetSceneObject().SetParent(&screen);
    // The group sits on the parent, so the figure has to notice an alpha that is not its own.
    auto& group = platform::ui::CanvasGroup::Of(screen);
    const struct {
        const char* hiddenBy;
        std::function<void(float)> setAlpha;
    } cases[] = {{"its tint", [this](float a) { figure.SetAlpha(a); }},
                 {"a group above it", [&group](float a) { group.SetAlpha(a); }}};
    for (const auto& hidden : cases) {
        runtime.Step(2);
        hidden.setAlpha(0);
        // Read after hiding, so that anything the alpha change itself does at once is not taken
        // for a redraw.
        const uint64_t version = figure.PaintVersion();
        const FigurePose before = figure.State()->Pose();
        runtime.AdvanceMillis(300);
        EXPECT_EQ(figure.PaintVersion(), version) << hidden.hiddenBy;
        EXPECT_FALSE(figure.State()->Pose() == before) << "the pose still follows the clock";
        hidden.setAlpha(1);
        // A single frame must be enough for the figure to show its pose again.
        runtime.Step();
        EXPECT_GT(figure.PaintVersion(), version) << hidden.hiddenBy;
    }
}

TEST_F(SkeletonFigureTest, AOneShotReportsOnceKeepsTheRuntimeBusyUntilThenAndHoldsItsEnd) {
    ASSERT_TRUE(figure.SetAnimation(0, "Fade", false));
    // A one-shot counts as work still to be done from the moment it is set, before any frame has
    // run.
    EXPECT_FALSE(runtime.IsIdle());
    EXPECT_TRUE(runtime.PumpUntilIdle());
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].loop);
    // The tolerance leaves room for about one frame of a 60th of a second past the end.
    EXPECT_NEAR(runtime.Time(), 1.0, 0.02) << "idle once the animation has ended";
    runtime.AdvanceMillis(3000);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(figure.State()->Pose().PartColors()[1].a, 0) << "the last key stays";

    // A hidden figure does not play, so it does not hold the runtime either.
    figure.SetAnimation(0, "Fade", false);
    figure.GetSceneObject().SetActive(false);
    EXPECT_TRUE(runtime.IsIdle());
    runtime.AdvanceMillis(2000);
    // Fade lasts 1 s, so in these 2 s it would have completed had it played.
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(SkeletonFigureTest, BadCallsAreLoggedAndKeepWhatPlays) {
    figure.SetAnimation(0, "Swing", true);
    LogCapture log;
    EXPECT_FALSE(figure.SetAnimation(0, "Dance", false));
    EXPECT_FALSE(figure.Load("/nonexistent/robot.json"));
    EXPECT_EQ(figure.CurrentAnimation(), "Swing");
    // The failed Load must leave the earlier figure in place, and with it the animation that is
    // playing.
    EXPECT_EQ(figure.Figure()->name, "stick");
    SkeletonFigure& empty = runtime.CreateObject("Empty").AddComponent<SkeletonFigure>();
    EXPECT_FALSE(empty.SetAnimation(0, "Idle1", true));
    EXPECT_EQ(log.Count(LogLevel::Error, "no animation \"Dance\""), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Figure not loaded: /nonexistent/robot.json"), 1);
    // The message names the scene object, so an error in a full scene can be traced to its figure.
    EXPECT_EQ(log.Count(LogLevel::Error, "Animation \"Idle1\" not played on Empty: no figure set"), 1);
    // Frames must still run with a component in the scene that has no figure.
    runtime.Step(5);
}

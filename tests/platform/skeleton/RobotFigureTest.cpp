/*
 * Loads the two robot figures from the app's assets and checks that they can be played and drawn.
 * The first test works on poses alone, the second paints poses straight onto a surface, and the
 * last goes through the whole scene with a SkeletonFigure component. The last two also write PNG
 * files into a "shots" folder under the working directory.
 */
#include "platform/render/LinearGradient.h"
#include "platform/render/Painter.h"
#include "platform/render/Surface.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/FigureLoader.h"
#include "platform/skeleton/FigurePainter.h"
#include "platform/skeleton/SkeletonFigure.h"
#include "tests/platform/render/SceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace platform::skeleton;
namespace render = platform::render;

namespace {

// The names every robot file must contain. A name added here is required of both robots and gets
// its own strip.
const std::vector<std::string> ROBOT_ANIMATIONS = {"Idle1", "Idle2", "Hello", "Happy", "Care", "Sad", "Suggest"};
const std::vector<std::string> ROBOTS = {"robot_male", "robot_female"};

// Built from the source folder, so the assets are found whatever the working directory is.
std::string RobotFile(const std::string& name) {
    return (std::filesystem::path(APP_SOURCE_DIR) / "assets" / "figures" / (name + ".json")).string();
}

} // namespace

// Both robots load with every animation the app plays, and each animation moves the figure.
TEST(RobotFigureTest, BothRobotsHaveEveryAnimationAndEachOneMoves) {
    for (const std::string& robot : ROBOTS) {
        std::string error;
        auto figure = FigureLoader::LoadFile(RobotFile(robot), &error);
        ASSERT_NE(figure, nullptr) << error;
        for (const std::string& name : ROBOT_ANIMATIONS) {
            ASSERT_NE(figure->FindAnimation(name), nullptr) << robot << " lacks " << name;
            AnimationState state(figure);
            ASSERT_TRUE(state.SetAnimation(0, name, true));
            state.Update(0.3);
            // A copy, kept to compare with the pose 0.5 s later. The animation has to differ
            // between 0.3 s and 0.8 s; one that happened to repeat exactly every 0.5 s would count
            // as still.
            FigurePose early = state.Pose();
            state.Update(0.5);
            EXPECT_FALSE(early == state.Pose()) << robot << " " << name << " stands still";
        }
    }
}

// Pictures for a person to look at: shots/<robot>_<animation>.png, five moments of the
// animation from left to right.
TEST(RobotFigureTest, StripsOfEveryAnimation) {
    constexpr int COLUMNS = 5, CELL_W = 300, CELL_H = 412;
    // Fractions of the animation's length, not seconds: for one lasting 2 s the last column shows
    // 1.8 s.
    const float moments[COLUMNS] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    std::filesystem::create_directories("shots");
    for (const std::string& robot : ROBOTS) {
        auto figure = FigureLoader::LoadFile(RobotFile(robot));
        ASSERT_NE(figure, nullptr);
        for (const std::string& name : ROBOT_ANIMATIONS) {
            const AnimationData* animation = figure->FindAnimation(name);
            ASSERT_NE(animation, nullptr);
            render::Surface surface(CELL_W * COLUMNS, CELL_H, CELL_W * COLUMNS, CELL_H);
            {
                // The painter lives in its own block, so it is gone before SavePng reads the
                // surface.
                render::Painter painter(surface);
                painter.FillRect({0, 0, float(CELL_W * COLUMNS), float(CELL_H)},
                                 render::LinearGradient::Vertical(0, float(CELL_H), render::Color::FromHex("#EAF4FF"),
                                                                  render::Color::FromHex("#FDF7FF")));
                for (int column = 0; column < COLUMNS; ++column) {
                    // Each column starts a new state from 0 and takes one step, so a cell depends
                    // on its own moment and not on the columns before it.
                    AnimationState state(figure);
                    state.SetAnimation(0, name, false);
                    state.Update(animation->duration * moments[column]);
                    FigurePainter::Draw(painter, *figure, state.Pose(),
                                        {float(column * CELL_W), 0, float(CELL_W), float(CELL_H)});
                }
            }
            std::string error;
            ASSERT_TRUE(surface.SavePng("shots/" + robot + "_" + name + ".png", &error)) << error;
        }
    }
}

// Adds nothing to the fixture; it gives the scene test a suite name of its own.
class RobotSceneTest : public SceneFixture {};

// Both robots through the scene renderer, side by side, as a picture to look at
// (shots/robots.png): each inks its own rect and nothing around it.
TEST_F(RobotSceneTest, BothRobotsDrawInTheirRects) {
    const char* robots[] = {"robot_male", "robot_female"};
    for (int i = 0; i < 2; ++i) {
        // The rects span 60 to 520 and 560 to 1020 across, so 40 pixels stay free between the
        // robots.
        auto& robot = Place(canvasObject, robots[i], 60.0f + 500.0f * i, 500, 460, 690).AddComponent<SkeletonFigure>();
        ASSERT_TRUE(robot.Load(RobotFile(robots[i])));
        robot.SetAnimation(0, i == 0 ? "Hello" : "Suggest", true);
    }
    // Time has to pass after SetAnimation for the picture to show the robots in the middle of a
    // movement.
    runtime.AdvanceMillis(700);
    Drawn();
    for (int i = 0; i < 2; ++i) {
        int left = 60 + 500 * i;
        // A robot does not fill its rect, so a fifth of it, 63480 pixels, is enough to show that
        // it was drawn.
        EXPECT_GT(InkedPixels(left, 500, 460, 690), 460 * 690 / 5) << robots[i];
    }
    // The rects cover rows 500 to 1190. The bands checked stop at 490 and start again at 1200,
    // which leaves 10 pixels of margin on either side.
    EXPECT_EQ(InkedPixels(0, 0, 1080, 490), 0);
    EXPECT_EQ(InkedPixels(0, 1200, 1080, 720), 0);
    std::filesystem::create_directories("shots");
    std::string error;
    ASSERT_TRUE(renderer.Snapshot(runtime, "shots/robots.png", 720, 1280, &error)) << error;
}

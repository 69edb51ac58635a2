// One frame of the robot: posing it for the next frame of its idle animation, and drawing it
// as the home screen shows it (a 600 x 860 rect of the 1080 x 1920 canvas) on a full-size and on
// a half-size surface.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/render/Painter.h"
#include "platform/render/Surface.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/FigureLoader.h"
#include "platform/skeleton/FigurePainter.h"

using namespace platform;

namespace {

const std::filesystem::path SOURCE = std::filesystem::path(__FILE__).parent_path().parent_path();
constexpr double FRAME_SECONDS = 1.0 / 60.0;

std::shared_ptr<const skeleton::FigureData> Robot() {
    static auto figure = skeleton::FigureLoader::LoadFile((SOURCE / "assets" / "figures" / "robot_male.json").string());
    return figure;
}

void BM_RobotPose(benchmark::State& state) {
    skeleton::AnimationState animation(Robot());
    animation.SetAnimation(0, "Idle1", true);
    for (auto _ : state) {
        animation.Update(FRAME_SECONDS);
        benchmark::DoNotOptimize(animation.Pose());
    }
}
BENCHMARK(BM_RobotPose);

void BM_RobotFrame(benchmark::State& state) {
    auto figure = Robot();
    if (!figure) {
        state.SkipWithError("robot_male.json not loaded");
        return;
    }
    skeleton::AnimationState animation(figure);
    animation.SetAnimation(0, "Idle1", true);
    render::Surface surface(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        animation.Update(FRAME_SECONDS);
        render::Painter painter(surface);
        skeleton::FigurePainter::Draw(painter, *figure, animation.Pose(), {240, 700, 600, 860});
    }
}
BENCHMARK(BM_RobotFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMicrosecond);

} // namespace

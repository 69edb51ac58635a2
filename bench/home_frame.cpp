// One frame of the home screen at rest: the robot breathing in Idle1 under its open speech
// bubble, against the same frame with the robot's figures switched off; and how many frames a
// second the idle animation asks the window to draw (the window draws only when the UI changed
// or a tween that will end is playing).
#include <benchmark/benchmark.h>

#include "foundation/loading/SkyBackgroundBuilder.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/startup/AppScenes.h"
#include "home/bubble/TextBubblePod.h"
#include "home/bubble/TextBubbleView.h"
#include "home/robot/RobotBuilder.h"
#include "home/robot/RobotSkeletonPod.h"
#include "home/robot/RobotSkeletonView.h"
#include "home/robot/RobotView.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Surface.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/UIVersion.h"
#include "platform/ui/UIView.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace platform;

namespace {

struct HomeFrame {
    explicit HomeFrame(bool withRobot) {
        preferences = prefs::Preferences::Open(folder);
        prefs::Preferences::SetDefault(preferences.get());
        runtime.Scenes().RegisterScene("Home", [this, withRobot](runtime::Scene& scene) {
            runtime::SceneObject& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
            foundation::SkyBackgroundBuilder::Build(canvas, "Sky");
            home::RobotView& robot = home::RobotBuilder::Build(canvas, {0, 40});
            robot.textBubbleView->Init();
            robot.skeletonView->Init();
            robot.skeletonView->GetPod()->ChangeRobotGender(foundation::BotGender::Male);
            robot.robotAnimatedView->Show(true);
            auto& bubble = foundation::PodProvider::Instance().Get<home::TextBubblePod>();
            bubble.SetText("สวัสดีตอนเช้านะ วันนี้เป็นยังไงบ้าง");
            bubble.SetTextBubblePanelState(home::TextBubblePanelState::Open);
            if (!withRobot) {
                robot.skeletonView->GetSceneObject().SetActive(false);
            }
        });
        runtime.Scenes().LoadSceneAsync("Home");
        runtime.PumpUntilIdle();
        runtime.AdvanceMillis(500);
    }
    ~HomeFrame() {
        prefs::Preferences::SetDefault(nullptr);
        std::filesystem::remove_all(folder);
    }
    bool WindowWouldDraw(uint64_t drawnVersion) const {
        const runtime::IFrameStage* tweens = runtime.TweenStage();
        return ui::UIVersion::Current() != drawnVersion || (tweens && !tweens->IsIdle());
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench-home-frame-" + std::to_string(::getpid()));
    std::unique_ptr<prefs::Preferences> preferences;
    runtime::Runtime runtime;
    render::SceneRenderer renderer;
};

void BM_HomeFrame(benchmark::State& state) {
    HomeFrame home(state.range(0) != 0);
    render::Surface surface(540, 960, 1080, 1920);
    for (auto _ : state) {
        home.runtime.Step();
        home.renderer.Draw(home.runtime, surface);
    }
    state.SetLabel(state.range(0) ? "robot in Idle1 and bubble" : "bubble, no robot");
}
BENCHMARK(BM_HomeFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Of one second's 60 frames, those the window would draw while only the idle animation runs.
void BM_IdleDrawsPerSecond(benchmark::State& state) {
    HomeFrame home(true);
    double draws = 0;
    for (auto _ : state) {
        int drawn = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const uint64_t before = ui::UIVersion::Current();
            home.runtime.Step();
            drawn += home.WindowWouldDraw(before);
        }
        draws = drawn;
    }
    state.counters["draws_per_second"] = draws;
}
BENCHMARK(BM_IdleDrawsPerSecond)->Unit(benchmark::kMillisecond);

} // namespace

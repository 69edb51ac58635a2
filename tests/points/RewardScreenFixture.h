/*
 * The constructor only registers a scene builder; the builder runs when Open loads the scene, and
 * it fills graph and panels, so Open comes before navigation or any use of the panels. Go and
 * Press act and then call Settle, which lets requests, animations and pictures finish, so a test
 * can assert straight after them. Views and buttons are looked up in the UI registry by category
 * and name, and those on inactive objects are passed over.
 */
#pragma once
// The reward and history screens as the home scene hosts them, in a scene of their own: the
// master canvas with the busy overlay, the navigation graph with the home scene's hub and
// rules, a signed-in user with points, pictures from the app's bundled assets, and a renderer
// for screenshots (under shots/rewards/ in the working folder).

#include "tests/accounts/AccountsFixture.h"
#include "tests/foundation/DialogProbe.h"

#include "foundation/downloads/DownloadManager.h"
#include "foundation/navigation/BackKeyExit.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/startup/AppScenes.h"
#include "foundation/startup/FoundationTemplates.h"
#include "home/scene/HomeGraphRules.h"
#include "platform/graph/GraphController.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"
#include "points/catalogue/RewardPanelView.h"
#include "points/catalogue/RewardScene.h"
#include "points/history/HistoryPanelView.h"
#include "points/history/HistoryRedeemPanelView.h"

#include <filesystem>
#include <string>

class RewardScreenFixture : public accounts::testing::AccountsFixture {
protected:
    static constexpr const char* SCENE = "RewardTestScene";

    RewardScreenFixture() {
        foundation::DownloadManager::Instance().SetLocalAssetFolder(std::string(APP_SOURCE_DIR) + "/assets/seed/images");
        foundation::DownloadManager::Instance().SetDataFolder((folder / "downloads").string());
        // The builder captures this and writes to the fixture's members, so the fixture has to
        // outlive a load of the scene.
        runtime.Scenes().RegisterScene(SCENE, [this](platform::runtime::Scene& scene) {
            auto& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
            auto& navigation = scene.CreateObject("Navigation");
            graph = &navigation.AddComponent<platform::graph::GraphController>();
            auto& hub = navigation.AddComponent<foundation::HomeGraphStateController>();
            hub.SetGraphController(*graph);
            hub.SetRuleListFactory(home::HomeGraphRules::Create);
            foundation::BackKeyExit::Attach(*graph, hub);
            // The screens are built against the controller's graph, so the GraphController has to
            // be added first.
            panels = points::RewardScene::Build(canvas, graph->GetGraph());
            foundation::FoundationTemplates::AddAPILoadingPanel(canvas);
        });
    }

    // A signed-in user with that balance, the scene loaded and both screens initialised.
    void Open(int32_t point) {
        uid = SignedInUser("reward-user@example.com");
        // The balance goes into the store before GetUserData fetches the record, so the fetched
        // user already carries it. The listener value is then set to the same number, which keeps
        // both sources in agreement when the screens initialise.
        embedded->Store().Merge("users/" + uid, {{"point", platform::backend::Value(point)}});
        Result(Pod().GetUserData(true));
        Pod().PointListerner.SetValue(point);
        auto load = runtime.Scenes().LoadSceneAsync(SCENE);
        // Loading is asynchronous: panels.reward and panels.history can be used only once the
        // builder has run, hence the wait before Init.
        PumpUntil([&] { return load->IsDone(); });
        runtime.Step(2);
        panels.reward->Init();
        panels.history->Init();
    }
    void Go(const std::string& node) {
        foundation::HomeGraphStateController::Instance().GotoNodeByName(node);
        Settle();
    }
    // Frames until the backend's answers are in and the animations have run.
    void Settle() {
        // Two rounds, because the 300 ms of animation in the first can set off another request,
        // whose loading overlay the second round then waits out.
        for (int i = 0; i < 2; ++i) {
            PumpUntil([&] { return foundation::APILoading::Instance().ShowCount() <= 0; });
            runtime.AdvanceMillis(300);
        }
        // Pictures come from worker threads in real time.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
        // Virtual time does not move worker threads on, so this loop spends 150 ms of real time.
        // With a sleep of at least 2 ms per turn it steps about 75 frames at most, and it makes
        // each Go and each successful Press cost at least that long.
        while (std::chrono::steady_clock::now() < until) {
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Runs last, to finish work that arriving pictures have queued on the runtime.
        runtime.PumpUntilIdle();
    }
    bool Visible(const char* category, const char* name) {
        for (auto* view : platform::ui::UIRegistry::FindViews(category, name)) {
            // Both tests are needed: a view can be shown in its own right while a parent object is
            // switched off. Several views may share a category and name, and one that passes is
            // enough.
            if (view->IsVisible() && view->GetSceneObject().ActiveInHierarchy()) return true;
        }
        return false;
    }
    platform::ui::Button* FindButton(const std::string& category, const std::string& name) {
        for (auto* button : platform::ui::UIRegistry::FindButtons(category, name)) {
            if (button->GetSceneObject().ActiveInHierarchy()) return button;
        }
        return nullptr;
    }
    bool Press(const std::string& category, const std::string& name) {
        auto* button = FindButton(category, name);
        // False means that nothing was tapped, either because no active button has that name or
        // because it is not tappable, so a test can assert that a button is blocked.
        if (!button || !button->IsTappable()) return false;
        button->OnTap();
        Settle();
        return true;
    }
    void Shot(const std::string& name) {
        auto dir = std::filesystem::current_path() / "shots" / "rewards";
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(renderer.Snapshot(runtime, (dir / (name + ".png")).string(), 540, 960, &error)) << error;
    }
    // Gives an empty string before the scene is loaded and while no node is active.
    std::string Node() { return graph && graph->ActiveNode() ? graph->ActiveNode()->Name() : ""; }

    platform::render::SceneRenderer renderer;
    platform::ui::EventSystem events{runtime};
    // Not owned here: the component belongs to the scene's Navigation object, and the pointer
    // stays null until the builder runs.
    platform::graph::GraphController* graph = nullptr;
    points::RewardScene::Panels panels;
    std::string uid;
};

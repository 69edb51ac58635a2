#pragma once

// The advice section and the news pop-up as the home scene hosts them, in a scene of their own:
// the master canvas, the busy overlay and the points popup, the navigation graph
// with the home scene's hub and rules (and the statistics' nodes the section returns to), the
// section and the pop-up built by their builders, a signed-in user with the seeded content, the
// URL opener replaced by a list of what it was handed, and a renderer for screenshots (under
// shots/advice/ in the working folder).

#include "tests/accounts/AccountsFixture.h"
#include "tests/foundation/DialogProbe.h"

#include "diary/stats/StatsPanelPod.h"
#include "foundation/analytics/AnalyticsService.h"
#include "foundation/downloads/DownloadManager.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/startup/AppScenes.h"
#include "foundation/startup/FoundationTemplates.h"
#include "foundation/theme/Theme.h"
#include "help/advice/AdvicePanelPod.h"
#include "help/advice/AdvicePanelView.h"
#include "help/advice/AdviceSectionBuilder.h"
#include "help/news/NewsPanelPod.h"
#include "help/news/NewsPanelView.h"
#include "help/news/NewsPopupBuilder.h"
#include "home/scene/HomeGraphRules.h"
#include "platform/graph/Graph.h"
#include "platform/graph/GraphController.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"
#include "points/popup/RecievedPointPanelBuilder.h"
#include "points/popup/RecievedPointPanelView.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace help::testing {

class AdviceFixture : public accounts::testing::AccountsFixture {
protected:
    static constexpr const char* SCENE = "AdviceTestScene";
    static constexpr const char* HOME_NODE = "Home/Home";
    static constexpr const char* STATS_EXIT_NODE = "Home/Stats/ExitFromAdvice";
    // The seeded categories and one article of each state the screens show.
    static constexpr const char* STRESS = "stress";
    static constexpr const char* FRIENDS = "friends";

    AdviceFixture() {
        runtime.App().SetUrlLauncher([this](const std::string& url) { opened.push_back(url); });
        foundation::AnalyticsService::Instance().ClearRecentEvents();
        runtime.Scenes().RegisterScene(SCENE, [this](platform::runtime::Scene& scene) {
            auto& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
            auto& navigation = scene.CreateObject("Navigation");
            graph = &navigation.AddComponent<platform::graph::GraphController>();
            platform::graph::Graph& nodes = graph->GetGraph();
            nodes.AddNode(HOME_NODE);
            nodes.SetStartNode(HOME_NODE);
            // The statistics section's nodes, which only record that they were entered.
            nodes.AddNode(STATS_EXIT_NODE);
            for (const char* state : {"StatsDialySummaryPanel", "StatsWeeklyChartPanel", "StatsMonthlylyChartPanel"}) {
                nodes.AddNode(std::string("Stats/") + state + "/Open");
            }
            auto& hub = navigation.AddComponent<foundation::HomeGraphStateController>();
            hub.SetGraphController(*graph);
            hub.SetRuleListFactory(home::HomeGraphRules::Create);
            advice = &AdviceSectionBuilder::Build(canvas, nodes);
            news = &NewsPopupBuilder::Build(canvas);
            points::RecievedPointPanelBuilder::Build(&canvas);
            foundation::FoundationTemplates::AddAPILoadingPanel(canvas);
            graph->ActiveNodeProperty().AsObservable()
                .Subscribe([this](const platform::graph::GraphNode* node) {
                    if (node) visited.push_back(node->Name());
                })
                .AddTo(navigation);
        });
    }

    // A signed-in user, the scene loaded, the section and the pop-up initialised (not opened).
    void Open(const std::string& email = "ploy.advice@example.com") {
        uid = SignedInUser(email);
        auto load = runtime.Scenes().LoadSceneAsync(SCENE);
        PumpUntil([&] { return load->IsDone(); });
        runtime.Step(2);
        foundation::ErrorFactory::Instance().Init();
        advice->Init();
        news->Init();
        Settle();
    }
    void Go(const std::string& node) {
        foundation::HomeGraphStateController::Instance().GotoNodeByName(node);
        Settle();
    }
    // Frames until the backend's answers are in and the animations have run (the clock moves on).
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            PumpUntil([&] { return !foundation::APILoading::Instance().IsInit() ||
                                   foundation::APILoading::Instance().ShowCount() <= 0; });
            runtime.AdvanceMillis(400);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        runtime.PumpUntilIdle();
    }
    // The categories, then a category's articles, then an article in the reader.
    void OpenArticle(int categoryId, int articleId) {
        Go(AdviceSectionBuilder::ENTER_NODE);
        ASSERT_TRUE(Press("AdviceCategory" + std::to_string(categoryId)));
        ASSERT_TRUE(Press("Advice" + std::to_string(articleId)));
    }

    AdvicePanelPod& Pod() { return foundation::PodProvider::Instance().Get<AdvicePanelPod>(); }
    AdvicePanelState State() { return Pod().CurrentAdvicePanelState.Value(); }
    std::string Node() { return graph && graph->ActiveNode() ? graph->ActiveNode()->Name() : ""; }
    int Overlay() { return foundation::APILoading::Instance().ShowCount(); }

    bool Visible(const std::string& name, const std::string& category = "Advice") {
        for (auto* view : platform::ui::UIRegistry::FindViews(category, name)) {
            if (view->IsVisible() && view->GetSceneObject().ActiveInHierarchy()) return true;
        }
        return false;
    }
    platform::ui::Button* FindButton(const std::string& name, const std::string& category = "Advice") {
        platform::ui::Button* found = nullptr;
        // The latest made of those that show: a reused cell renamed keeps the newest on top.
        for (auto* button : platform::ui::UIRegistry::FindButtons(category, name)) {
            if (button->GetSceneObject().ActiveInHierarchy()) found = button;
        }
        return found;
    }
    // A tap as a person makes it: only on a button that shows and takes taps.
    bool Press(const std::string& name, const std::string& category = "Advice", bool settle = true) {
        platform::ui::Button* button = FindButton(name, category);
        if (!button || !button->IsTappable()) return false;
        button->OnTap();
        if (settle) Settle();
        return true;
    }
    bool PressDialog(const std::string& label) {
        bool pressed = DialogProbe::Press(runtime, label);
        Settle();
        return pressed;
    }
    std::vector<SeenDialog> Dialogs() { return DialogProbe::Dialogs(runtime); }
    bool PopupShows() {
        auto views = runtime.Scenes().FindObjectsOfType<points::RecievedPointPanelView>();
        return !views.empty() && views.front()->IsShow();
    }
    // Events of that name, each as its parameters' "name=value" in order.
    static std::vector<std::vector<std::string>> Events(const std::string& name) {
        std::vector<std::vector<std::string>> seen;
        for (const auto& event : foundation::AnalyticsService::Instance().RecentEvents()) {
            if (event.name != name) continue;
            std::vector<std::string> parameters;
            for (const auto& parameter : event.parameters) parameters.push_back(parameter.name + "=" + parameter.value);
            seen.push_back(parameters);
        }
        return seen;
    }
    // The award requests the backend answered for the user, as its history keeps them.
    size_t AwardsInHistory() { return embedded->Store().List("users/" + uid + "/userHistoryPoints").size(); }
    static std::string L(const std::string& key) { return foundation::LocalizeManager::GetLocalize(key); }
    void Shot(const std::string& name, int width = 540, int height = 960) {
        auto dir = std::filesystem::current_path() / "shots" / "advice";
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(renderer.Snapshot(runtime, (dir / (name + ".png")).string(), width, height, &error)) << error;
    }

    platform::render::SceneRenderer renderer;
    platform::ui::EventSystem events{runtime};
    platform::graph::GraphController* graph = nullptr;
    AdvicePanelView* advice = nullptr;
    NewsPanelView* news = nullptr;
    std::vector<std::string> visited;
    std::vector<std::string> opened;
    std::string uid;
};

} // namespace help::testing

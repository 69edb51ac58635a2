#pragma once

// The SOS section as the home scene hosts it, in a scene of its own: the master canvas with the
// busy overlay, a home screen stand-in (its card and node), the navigation graph with the home
// scene's hub and rules, the section and the personal-data form built by their builder, a
// signed-in user, the URL opener replaced by a list of what it was handed, and a renderer for
// the tests that measure Thai text.

#include "tests/accounts/AccountsFixture.h"
#include "tests/foundation/DialogProbe.h"

#include "foundation/analytics/AnalyticsService.h"
#include "foundation/connection/RemoteConfigService.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/input/RegistField.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/resources/AssetCatalogue.h"
#include "foundation/startup/AppScenes.h"
#include "foundation/startup/FoundationTemplates.h"
#include "foundation/theme/Theme.h"
#include "help/datagate/FillDataPanelView.h"
#include "help/sos/FillDataPod.h"
#include "help/sos/SOSNodes.h"
#include "help/sos/SOSPanelPod.h"
#include "help/sos/SOSPanelView.h"
#include "help/sos/SOSSectionBuilder.h"
#include "help/sos/SOSText.h"
#include "home/scene/HomeGraphRules.h"
#include "platform/graph/Graph.h"
#include "platform/graph/GraphController.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace help::testing {

template <class T> using Outcome = accounts::testing::Outcome<T>;

class SOSFixture : public accounts::testing::AccountsFixture {
protected:
    static constexpr const char* SCENE = "SOSTestScene";
    static constexpr const char* HOME_NODE = "Home/Home";
    static constexpr const char* OTHER_SECTION_NODE = "SOS/Close/Reset/Mood";
    // A citizen ID whose last digit is the check digit of the twelve before it.
    static constexpr const char* CITIZEN_ID = "1234567890121";

    ~SOSFixture() override { foundation::AssetCatalogue::Instance().Install(nullptr); }

    SOSFixture() {
        runtime.App().SetUrlLauncher([this](const std::string& url) { opened.push_back(url); });
        foundation::AnalyticsService::Instance().ClearRecentEvents();
        runtime.Scenes().RegisterScene(SCENE, [this](platform::runtime::Scene& scene) {
            auto& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
            auto& navigation = scene.CreateObject("Navigation");
            graph = &navigation.AddComponent<platform::graph::GraphController>();
            graph->GetGraph().AddNode(HOME_NODE);
            graph->GetGraph().SetStartNode(HOME_NODE);
            // The way other sections leave SOS (the diary's mood entry), here straight home.
            graph->GetGraph().AddNode(OTHER_SECTION_NODE).OnEnter([] {
                foundation::HomeGraphStateController::Instance().GotoNodeByName(HOME_NODE);
            });
            auto& hub = navigation.AddComponent<foundation::HomeGraphStateController>();
            hub.SetGraphController(*graph);
            hub.SetRuleListFactory(home::HomeGraphRules::Create);
            SOSSectionBuilder::Section section =
                SOSSectionBuilder::Build(canvas, graph->GetGraph(), HOME_NODE);
            sos = &section.sos;
            fillData = &section.fillData;
            foundation::FoundationTemplates::AddAPILoadingPanel(canvas);
        });
    }

    // A signed-in user whose record holds citizenID, the remote configuration activated (the app
    // fetches it at start), the scene loaded and the section initialised.
    void Open(const std::string& citizenID = CITIZEN_ID, const std::string& email = "ploy.sos@example.com") {
        foundation::RemoteConfigService().FetchDataAsync().Wait();
        uid = SignedInUser(email);
        if (!citizenID.empty()) {
            embedded->Store().Merge("users/" + uid, {{"citizenID", platform::backend::Value(citizenID)}});
        }
        Result(Pod().GetUserData(true));
        auto load = runtime.Scenes().LoadSceneAsync(SCENE);
        PumpUntil([&] { return load->IsDone(); });
        foundation::ErrorFactory::Instance().Init();
        Settle();
    }
    void Go(const std::string& node) {
        foundation::HomeGraphStateController::Instance().GotoNodeByName(node);
        Settle();
    }
    // Frames until the backend's answers are in and the animations have run (the clock moves on).
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            PumpUntil([&] { return !foundation::APILoading::Instance().IsInit() ||
                                   foundation::APILoading::Instance().ShowCount() <= 0; });
            runtime.AdvanceMillis(400);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        runtime.PumpUntilIdle();
    }
    std::string Node() { return graph && graph->ActiveNode() ? graph->ActiveNode()->Name() : ""; }
    SOSPanelPod& Panel() { return foundation::PodProvider::Instance().Get<SOSPanelPod>(); }
    SOSPanelState State() { return Panel().CurrentSOSPanelState.Value(); }
    FillDataPanelState FillState() {
        return foundation::PodProvider::Instance().Get<FillDataPod>().CurrentFillPanelState.Value();
    }

    bool Visible(const std::string& name) {
        for (auto* view : platform::ui::UIRegistry::FindViews("SOS", name)) {
            if (view->IsVisible() && view->GetSceneObject().ActiveInHierarchy()) return true;
        }
        return false;
    }
    platform::ui::Button* FindButton(const std::string& name, const std::string& category = "SOS") {
        for (auto* button : platform::ui::UIRegistry::FindButtons(category, name)) {
            if (button->GetSceneObject().ActiveInHierarchy()) return button;
        }
        return nullptr;
    }
    // A tap as a person makes it: only on a button that shows and takes taps.
    bool Press(const std::string& name, bool settle = true) {
        platform::ui::Button* button = FindButton(name);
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
    static std::string L(const std::string& key) { return foundation::LocalizeManager::GetLocalize(key); }
    // Types into a field as the keyboard would: the whole text at once.
    static void Type(const platform::runtime::Handle<foundation::RegistField>& field, const std::string& text) {
        ASSERT_TRUE(field && field->inputField);
        field->inputField->SetText(text);
    }
    static bool ErrorShown(const platform::runtime::Handle<foundation::RegistField>& field) {
        return field && field->errorText && field->errorText->GetSceneObject().ActiveSelf();
    }

    // The frame as shots/sos/<name>.png in the working folder.
    void Shot(const std::string& name) {
        auto dir = std::filesystem::current_path() / "shots" / "sos";
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(renderer.Snapshot(runtime, (dir / (name + ".png")).string(), 540, 960, &error)) << error;
    }

    std::vector<platform::backend::DocumentSnapshot> Records() { return embedded->Store().List("sos"); }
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
    static std::string Text(const platform::backend::DocumentSnapshot& record, const char* key) {
        const auto& fields = record.Fields();
        auto found = fields.find(key);
        return found != fields.end() && found->second.IsString() ? found->second.AsString() : std::string("<none>");
    }

    platform::render::SceneRenderer renderer;
    platform::ui::EventSystem events{runtime};
    platform::graph::GraphController* graph = nullptr;
    SOSPanelView* sos = nullptr;
    FillDataPanelView* fillData = nullptr;
    std::vector<std::string> opened;
    std::string uid;
};

} // namespace help::testing

/*
 * Lets a test drive the profile and settings panels through the navigation hub, from the home
 * scene to the login scene. The constructor signs a user in and only registers the two scenes, so
 * a test calls OpenHome before GoTo or the accessors. Loading runs BuildHome, which builds the
 * panels first, then the graph and hub that show them, and last a PanelsRoot that receives
 * pointers to both. PanelsRoot initialises the panels in Start, and the accessors reach them by
 * finding that root in the loaded scenes.
 */
#pragma once

// A home scene holding the profile and settings panels as the home screen builds them (master
// canvas, busy overlay, a graph with the profile and settings nodes and the navigation hub with
// their two rules), a login scene to leave to, and a signed-in user.

#include "PanelFixture.h"
#include "tests/foundation/DialogProbe.h"

#include "accounts/profile/EditProfileButtonView.h"
#include "accounts/profile/EditProfileDataPanelView.h"
#include "accounts/profile/ProfileGraphRule.h"
#include "accounts/profile/ProfilePanelView.h"
#include "accounts/profile/ProfilePanels.h"
#include "accounts/settings/SettingPanelDataView.h"
#include "accounts/settings/SettingsGraphRule.h"
#include "accounts/settings/SettingsPanel.h"
#include "accounts/settings/SettingsPanelView.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/startup/AppScenes.h"
#include "foundation/startup/FoundationTemplates.h"
#include "foundation/theme/Theme.h"
#include "platform/graph/GraphController.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIView.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace accounts::testing {

// What the home scene's root does for the two panels.
class PanelsRoot : public platform::runtime::Component {
public:
    // Both pointers are borrowed from components in the same scene. BuildHome sets them just after
    // adding this component, and Start uses them unchecked, so the initialisation belongs in Start
    // and not in a hook that runs while the component is being added.
    ProfilePanelView* profile = nullptr;
    SettingsPanelView* settings = nullptr;

protected:
    void Start() override {
        foundation::ErrorFactory::Instance().Init();
        profile->Init();
        settings->Init();
    }
};

class ProfileSettingsFixture : public PanelFixture {
protected:
    static constexpr const char* HOME = "PanelsHomeScene";
    static constexpr const char* LOGIN = "LoginScene";
    static constexpr const char* CATEGORY = "Home";

    ProfileSettingsFixture() {
        // The user is signed in before a scene exists, so the panels find an account when they
        // initialise.
        uid = SignedInUser();
        runtime.Scenes().RegisterScene(HOME, BuildHome);
        // A canvas and the busy overlay are enough here, because ReachesLogin checks only the name
        // of the active scene.
        runtime.Scenes().RegisterScene(LOGIN, [](platform::runtime::Scene& scene) {
            foundation::FoundationTemplates::AddAPILoadingPanel(foundation::AppScenes::BuildMasterCanvas(scene));
        });
    }

    void OpenHome() {
        auto load = runtime.Scenes().LoadSceneAsync(HOME);
        PumpUntil([&] { return load->IsDone(); });
        runtime.Step(3);
    }

    // Static because it is registered as the scene's builder: it may use only the scene it is
    // given, not the fixture's members.
    static void BuildHome(platform::runtime::Scene& scene) {
        using foundation::Theme;
        platform::runtime::SceneObject& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
        auto panelObject = [&canvas](const std::string& name) -> platform::runtime::SceneObject& {
            platform::runtime::SceneObject& object = canvas.CreateChild(name);
            Theme::Stretch(object);
            auto& view = object.AddComponent<platform::ui::UIView>();
            // The graph's nodes name a panel by this category and name, so the strings here must
            // match those in ShowOnEnter and HideOnExit below. The view starts hidden, leaving it
            // to a node to show it.
            view.SetCategoryAndName(CATEGORY, name);
            view.Hide(true);
            return object;
        };
        platform::runtime::SceneObject& profilePanel = panelObject("ProfilePanel");
        platform::runtime::SceneObject& settingsPanel = panelObject("SettingsPanel");
        ProfilePanelView& profile = ProfilePanels::Build(profilePanel, canvas);
        SettingsPanelView& settings = SettingsPanel::Build(settingsPanel);
        foundation::FoundationTemplates::AddAPILoadingPanel(canvas);

        platform::runtime::SceneObject& navigation = scene.CreateObject("HomeGraph");
        auto& graph = navigation.AddComponent<platform::graph::GraphController>();
        platform::graph::Graph& nodes = graph.GetGraph();
        nodes.AddNode("Home/Home");
        // Viewing and editing the profile are two nodes over one panel, so moving between them
        // hides and shows the same view.
        for (auto [node, panel] : {std::pair{"Profile/Profile/Show", "ProfilePanel"},
                                   std::pair{"Profile/ProfileEdit/Show", "ProfilePanel"},
                                   std::pair{"Settings/Settings/Show", "SettingsPanel"}}) {
            nodes.AddNode(node).ShowOnEnter(CATEGORY, panel).HideOnExit(CATEGORY, panel);
        }
        // The start node names no panel, so both stay hidden until a test calls GoTo.
        nodes.SetStartNode("Home/Home");
        auto& hub = navigation.AddComponent<foundation::HomeGraphStateController>();
        hub.SetGraphController(graph);
        // Each call builds new rules and hands their ownership to the caller in the returned
        // vector.
        hub.SetRuleListFactory([] {
            std::vector<std::unique_ptr<foundation::IGraphStateRule>> rules;
            rules.push_back(std::make_unique<ProfileGraphRule>());
            rules.push_back(std::make_unique<SettingsGraphRule>());
            return rules;
        });

        platform::runtime::SceneObject& rootObject = scene.CreateObject("PanelsRoot");
        auto& root = rootObject.AddComponent<PanelsRoot>();
        root.profile = &profile;
        root.settings = &settings;
    }

    // Needs a loaded home scene: before OpenHome there is no PanelsRoot to find, and front() on an
    // empty list is undefined.
    PanelsRoot& Root() { return *runtime.Scenes().FindObjectsOfType<PanelsRoot>().front(); }
    ProfilePanelView& Profile() { return *Root().profile; }
    EditProfileDataPanelView& Editor() { return *Profile().editProfileDataPanelView.Get(); }
    SettingPanelDataView& Settings() { return *Root().settings->settingPanelDataView.Get(); }

    void GoTo(const std::string& node) {
        foundation::HomeGraphStateController::Instance().GotoNodeByName(node);
        runtime.Step(2);
    }
    bool ReachesLogin() {
        return PumpUntil(
            [&] {
                // The app's clock is virtual, so waiting in real time alone would not move timed
                // steps on. Each check pushes it 50 ms further.
                runtime.AdvanceMillis(50);
                return runtime.Scenes().ActiveSceneName() == LOGIN;
            },
            std::chrono::seconds(20));
    }

    // Empty when the sign-in in the constructor left no current user.
    std::string uid;
};

} // namespace accounts::testing

/*
 * Lets a test fill in the registration steps as a user would and follow them to the home scene.
 * The constructor registers both scenes and loads the login one, so the accessors work from the
 * first line of a test. BuildLoginScene creates the panels and the graph that shows them, then
 * hands the panels to RegistrationRoot, which makes the RegisterPod and initialises each panel
 * with it. GoTo jumps straight to a node, while FillValidRegistration goes through the form and
 * password steps by typing and tapping.
 */
#pragma once

// The three registration screens on a login scene of their own (the panels, the busy overlay, a
// graph with the login nodes, the login controller and a root that wires the panels as the
// login scene's root does), and a home scene holding the points popup.

#include "PanelFixture.h"
#include "tests/foundation/DialogProbe.h"

#include "accounts/registration/RegisterPanelView.h"
#include "accounts/registration/RegisterPod.h"
#include "accounts/registration/RegistrationPanelsBuilder.h"
#include "accounts/registration/SelectBotPanelView.h"
#include "accounts/registration/SetEmailPasswordPanelView.h"
#include "accounts/signin/LoginGraphStateController.h"
#include "accounts/signin/LoginPod.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/input/RegistField.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/startup/AppScenes.h"
#include "foundation/startup/FoundationTemplates.h"
#include "platform/graph/GraphController.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/Text.h"
#include "points/popup/RecievedPointPanelBuilder.h"
#include "points/popup/RecievedPointPanelView.h"

#include <filesystem>
#include <memory>
#include <string>

namespace accounts::testing {

// What the login scene's root does for the registration panels.
class RegistrationRoot : public platform::runtime::Component {
public:
    // Must be filled in before the object is first enabled, since OnEnable uses all three panels
    // at once.
    RegistrationPanelsBuilder::Panels panels;
    std::unique_ptr<RegisterPod> registerPod;

protected:
    void OnEnable() override {
        // OnEnable runs again whenever the object is switched back on. Without this check a second
        // RegisterPod would replace, and destroy, the one the panels were initialised with.
        if (registerPod) return;
        foundation::ErrorFactory::Instance().Init();
        LoginPod& loginPod = foundation::PodProvider::Instance().Get<LoginPod>();
        // This root owns the RegisterPod, so it lasts as long as the login scene's root, while the
        // LoginPod comes from the shared provider.
        registerPod = std::make_unique<RegisterPod>(GetSceneObject());
        panels.registerPanelView->Init(loginPod, *registerPod);
        panels.setEmailPasswordPanelView->Init(loginPod, *registerPod);
        panels.selectBotPanelView->Init(loginPod, *registerPod);
    }
};

class RegistrationPanelsFixture : public PanelFixture {
protected:
    static constexpr const char* LOGIN = "RegistrationLoginScene";
    static constexpr const char* HOME = "HomeScene";

    RegistrationPanelsFixture() {
        // BuildLoginScene is static, as it is registered as a builder and has only the scene to
        // work on.
        runtime.Scenes().RegisterScene(LOGIN, BuildLoginScene);
        runtime.Scenes().RegisterScene(HOME, [](platform::runtime::Scene& scene) {
            platform::runtime::SceneObject& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
            foundation::FoundationTemplates::AddAPILoadingPanel(canvas);
            points::RecievedPointPanelBuilder::Build(&canvas);
        });
        // The load finishes only while frames are pumped, so the constructor pumps until it is
        // done and then runs two more frames.
        auto load = runtime.Scenes().LoadSceneAsync(LOGIN);
        PumpUntil([&] { return load->IsDone(); });
        runtime.Step(2);
    }

    static void BuildLoginScene(platform::runtime::Scene& scene) {
        platform::runtime::SceneObject& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
        RegistrationPanelsBuilder::Panels panels = RegistrationPanelsBuilder::Build(canvas);
        foundation::FoundationTemplates::AddAPILoadingPanel(canvas);

        platform::runtime::SceneObject& navigation = scene.CreateObject("LoginGraph");
        auto& graph = navigation.AddComponent<platform::graph::GraphController>();
        platform::graph::Graph& nodes = graph.GetGraph();
        nodes.AddNode("Login/Login");
        // Four nodes share three panels: the plain and the Facebook route both end on the robot
        // choice. CurrentNode tells them apart where the visible panel cannot.
        for (auto [node, panel] : {std::pair{"Login/Register", RegistrationPanelsBuilder::REGISTER_PANEL},
                                   std::pair{"Login/SetPassword", RegistrationPanelsBuilder::SET_PASSWORD_PANEL},
                                   std::pair{"Login/SelectBot", RegistrationPanelsBuilder::SELECT_BOT_PANEL},
                                   std::pair{"Login/SelectBot/Facebook", RegistrationPanelsBuilder::SELECT_BOT_PANEL}}) {
            nodes.AddNode(node)
                .ShowOnEnter(RegistrationPanelsBuilder::CATEGORY, panel)
                .HideOnExit(RegistrationPanelsBuilder::CATEGORY, panel);
        }
        nodes.SetStartNode("Login/Login");
        auto& controller = navigation.AddComponent<LoginGraphStateController>();
        controller.SetGraphController(graph);

        platform::runtime::SceneObject& rootObject = scene.CreateObject("RegistrationRoot");
        // The object is switched off while the component is added, so that OnEnable waits until
        // the panels are assigned. Added to an active object, the component would be enabled first
        // and would use panels that are not yet set.
        rootObject.SetActive(false);
        rootObject.AddComponent<RegistrationRoot>().panels = panels;
        rootObject.SetActive(true);
    }

    // Relies on the login scene being loaded; once the app has moved on to the home scene there
    // may be no root to find, and front() on an empty list is undefined. The five accessors below
    // that start from Root or its pods share the need.
    RegistrationRoot& Root() { return *runtime.Scenes().FindObjectsOfType<RegistrationRoot>().front(); }
    RegisterPod& Registration() { return *Root().registerPod; }
    RegisterPanelView& Form() { return *Root().panels.registerPanelView; }
    SetEmailPasswordPanelView& PasswordStep() { return *Root().panels.setEmailPasswordPanelView; }
    SelectBotPanelView& BotStep() { return *Root().panels.selectBotPanelView; }
    LoginPod& Login() { return foundation::PodProvider::Instance().Get<LoginPod>(); }

    // Jumps to the node without tapping, so the earlier steps' buttons and checks are not
    // exercised. Two frames follow to let the graph act on the change.
    void GoTo(const std::string& node) {
        LoginGraphStateController::Instance().GotoNodeByName(node);
        runtime.Step(2);
    }
    // Sets the whole text at once and replaces what was there; no key presses are simulated.
    static void Type(foundation::RegistField* field, const std::string& text) { field->inputField->SetText(text); }
    static std::string TextOf(foundation::RegistField* field) { return field->inputField->GetText(); }
    // Looks at the line's own active flag and not at its parents, so it can be true while the
    // panel around it is hidden.
    static bool ErrorLineShown(foundation::RegistField* field) { return field->errorText->GetSceneObject().ActiveSelf(); }
    bool ReachesHome() {
        return PumpUntil([&] { return runtime.Scenes().ActiveSceneName() == HOME; }, std::chrono::seconds(20));
    }
    // Returns null when no popup is found, for instance while the login scene is still the active
    // one.
    points::RecievedPointPanelView* Popup() {
        auto views = runtime.Scenes().FindObjectsOfType<points::RecievedPointPanelView>();
        return views.empty() ? nullptr : views.front();
    }
    // A picture of the screen in shots/registration/ under the working folder.
    void Shot(const std::string& name) {
        // Creates the missing folders and does nothing when they exist, so each shot can call it.
        std::filesystem::create_directories("shots/registration");
        std::string error;
        // A failed ASSERT leaves the function with a plain return, so helpers that use it, this
        // one and FillValidRegistration, must return void. The calling test still carries on after
        // it.
        ASSERT_TRUE(renderer.Snapshot(runtime, "shots/registration/" + name + ".png", 720, 1280, &error)) << error;
    }

    // The form and the password step filled with valid data, ending on the robot choice.
    void FillValidRegistration(const std::string& email, const std::string& password = PASSWORD) {
        GoTo("Login/Register");
        Type(Form().firstNameRegisField.Get(), "พลอย");
        Type(Form().lastNameRegisField.Get(), "สุขใจ");
        Type(Form().nickNameRegisField.Get(), "Ploy");
        Type(Form().phoneNumberRegisField.Get(), "0812345678");
        Type(Form().schoolNameRegisField.Get(), "เตรียมอุดมศึกษา");
        Type(Form().provinceRegisField.Get(), "กรุงเทพมหานคร");
        // Tap returns false for a hidden or disabled button, so a form that refuses the data stops
        // here, before the password step is filled.
        ASSERT_TRUE(Tap(Form().nextButton.Get()));
        runtime.Step(2);
        Type(PasswordStep().emailRegisField.Get(), email);
        Type(PasswordStep().passwordRegisField.Get(), password);
        Type(PasswordStep().confirmPasswordRegisField.Get(), password);
        ASSERT_TRUE(Tap(PasswordStep().nextButton.Get()));
        // The robot choice may take several frames to come, so this waits for the node itself; on
        // a timeout the message shows the node it stayed on.
        ASSERT_TRUE(PumpUntil([&] { return CurrentNode() == "Login/SelectBot"; })) << CurrentNode();
        // Moves the virtual clock on by one second, in 20 steps of 50 ms, so the new panel's
        // animation can end before the test taps a robot.
        Settle();
    }

    // Being a member of the derived class, it is destroyed before the runtime that Shot draws
    // from.
    platform::render::SceneRenderer renderer;
};

} // namespace accounts::testing

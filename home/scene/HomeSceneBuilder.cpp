#include "home/scene/HomeSceneBuilder.h"

#include "accounts/profile/ProfilePanelView.h"
#include "accounts/profile/ProfilePanels.h"
#include "accounts/record/UserPod.h"
#include "accounts/settings/SettingPanelDataView.h"
#include "accounts/settings/SettingsPanel.h"
#include "accounts/settings/SettingsPanelView.h"
#include "foundation/database/PreferencesExtension.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/loading/SkyBackgroundBuilder.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/robot/RobotFigureBuilder.h"
#include "foundation/startup/AppScenes.h"
#include "foundation/startup/FoundationTemplates.h"
#include "foundation/theme/Theme.h"
#include "home/scene/HomeGraphRules.h"
#include "platform/graph/GraphController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "points/catalogue/RewardPanelView.h"
#include "points/catalogue/RewardScene.h"
#include "points/history/HistoryPanelView.h"
#include "points/popup/RecievedPointPanelBuilder.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

namespace home {

using foundation::LocalizeManager;
using foundation::Theme;
using platform::runtime::SceneObject;

namespace {

constexpr const char* PANELS[] = {"Home",     "DiaryMood", "SOS",    "Profile", "FillPanel",   "Stats",
                                  "Settings", "Reward",    "Quiz",   "Advice",  "AdviceEnter", "History"};
// Panels whose screens are built; the rest are empty until their subsystem comes.
constexpr const char* BUILT_PANELS[] = {"Home", "Reward", "History", "Profile", "Settings"};
constexpr const char* NICKNAME_MARK = "{nickname}";
constexpr float CARD_HEIGHT = 1400;

std::string Greeting(const std::shared_ptr<accounts::UserBean>& user) {
    std::string text = LocalizeManager::GetLocalize("home_placeholder_greeting");
    const auto at = text.find(NICKNAME_MARK);
    if (at != std::string::npos) {
        text.replace(at, std::string(NICKNAME_MARK).size(), user ? user->nickName : std::string());
    }
    return text;
}

void BuildHomeCard(SceneObject& canvas) {
    auto& userPod = foundation::PodProvider::Instance().Get<accounts::UserPod>();
    std::shared_ptr<accounts::UserBean> user = userPod.GetUserBean();
    const foundation::BotGender gender = user ? user->botGender : foundation::BotGender::Male;
    LocalizeManager::ChangeLocalizeLanguage(gender == foundation::BotGender::Female
                                                ? foundation::LocalizeLanguageState::Female
                                                : foundation::LocalizeLanguageState::Male);

    SceneObject& panel = Theme::Panel(canvas, HomeSceneBuilder::HOME_CARD, HomeSceneBuilder::CATEGORY).GetSceneObject();
    const float width = Theme::COLUMN_WIDTH;
    Theme::Card(panel, "Card", {width, CARD_HEIGHT}, {0, 0});
    SceneObject& card = *panel.FindChild("Card");
    foundation::RobotFigureBuilder::Build(card, "Robot", gender, {0, 250});
    platform::ui::Text& greeting =
        Theme::Label(card, "Greeting", Greeting(user), Theme::TextRole::Title,
                     {width - 2 * Theme::SPACE_XL, Theme::TITLE_SIZE * Theme::LINE_HEIGHT * 1.2f}, {0, -150});
    greeting.SetBold(true);
    Theme::Label(card, "Message", LocalizeManager::GetLocalize("home_placeholder_message"), Theme::TextRole::Body,
                 {width - 2 * Theme::SPACE_XL, Theme::BODY_SIZE * Theme::LINE_HEIGHT * 2.2f}, {0, -280},
                 Theme::TEXT_SECONDARY);
    // Until the navigation bars exist, the card leads to the screens that are built.
    const float buttonWidth = (width - 3 * Theme::SPACE_XL) / 2;
    const float buttonY = -CARD_HEIGHT / 2 + Theme::SPACE_XL + Theme::PRIMARY_BUTTON_HEIGHT / 2;
    const float upperRowY = buttonY + Theme::PRIMARY_BUTTON_HEIGHT + Theme::SPACE_M;
    Theme::PillButton(card, "ProfileButton", HomeSceneBuilder::CATEGORY,
                      LocalizeManager::GetLocalize("home_placeholder_profile"), Theme::ButtonRole::Secondary, buttonWidth,
                      {-(buttonWidth + Theme::SPACE_XL) / 2, upperRowY})
        .AddListener([] { foundation::HomeGraphStateController::Instance().GotoNodeByName("Profile/Profile/Show"); });
    Theme::PillButton(card, "SettingsButton", HomeSceneBuilder::CATEGORY,
                      LocalizeManager::GetLocalize("home_placeholder_settings"), Theme::ButtonRole::Secondary,
                      buttonWidth, {(buttonWidth + Theme::SPACE_XL) / 2, upperRowY})
        .AddListener([] { foundation::HomeGraphStateController::Instance().GotoNodeByName("Settings/Settings/Show"); });
    Theme::PillButton(card, "RewardButton", HomeSceneBuilder::CATEGORY,
                      LocalizeManager::GetLocalize("home_placeholder_rewards"), Theme::ButtonRole::Primary, buttonWidth,
                      {-(buttonWidth + Theme::SPACE_XL) / 2, buttonY})
        .AddListener([] {
            foundation::HomeGraphStateController::Instance().GotoNodeByName("Reward/RewardListPanel/Show");
        });
    Theme::PillButton(card, "HistoryButton", HomeSceneBuilder::CATEGORY,
                      LocalizeManager::GetLocalize("home_placeholder_history"), Theme::ButtonRole::Secondary,
                      buttonWidth, {(buttonWidth + Theme::SPACE_XL) / 2, buttonY})
        .AddListener([] {
            foundation::HomeGraphStateController::Instance().GotoNodeByName("History/RedeemPanel/Show");
        });
    if (!user) {
        // Reached without a held record (a scene loaded directly): read it, without the overlay.
        platform::runtime::Handle<platform::ui::Text> text(&greeting);
        userPod.GetUserData(false)
            .Subscribe(
                [text](const std::shared_ptr<accounts::UserBean>& read) {
                    if (text) {
                        text->SetText(Greeting(read));
                    }
                },
                [](std::exception_ptr) { platform::runtime::Log::Error("HomeScene: the user record could not be read"); })
            .AddTo(greeting.GetSceneObject());
    }
}

// A built screen on its own hidden panel, shown by each of its nodes in place of the home card.
template <class Build>
auto& BuildScreen(SceneObject& canvas, platform::graph::Graph& nodes, const std::string& panelName,
                  std::initializer_list<const char*> nodeNames, Build build) {
    platform::ui::UIView& view = Theme::Panel(canvas, panelName, HomeSceneBuilder::CATEGORY);
    SceneObject& object = view.GetSceneObject();
    auto& screen = build(object);
    // Until the navigation bars exist, a way back to the home card.
    Theme::PillButton(object, panelName + "Back", HomeSceneBuilder::CATEGORY,
                      LocalizeManager::GetLocalize("home_placeholder_back"), Theme::ButtonRole::Secondary,
                      Theme::COLUMN_WIDTH,
                      {0, -Theme::CANVAS_HEIGHT / 2 + Theme::SAFE_MARGIN + Theme::PRIMARY_BUTTON_HEIGHT / 2})
        .AddListener([] { foundation::HomeGraphStateController::Instance().GotoNodeByName(HomeSceneBuilder::START_NODE); });
    view.Hide(true);
    for (const char* node : nodeNames) {
        nodes.AddNode(node)
            .ShowOnEnter(HomeSceneBuilder::CATEGORY, panelName)
            .HideOnEnter(HomeSceneBuilder::CATEGORY, HomeSceneBuilder::HOME_CARD)
            .HideOnExit(HomeSceneBuilder::CATEGORY, panelName)
            .ExitLink(HomeSceneBuilder::START_NODE);
    }
    return screen;
}

} // namespace

void HomeSceneBuilder::Register(platform::runtime::Runtime& runtime) { runtime.Scenes().RegisterScene(SCENE_NAME, Build); }

void HomeSceneBuilder::Build(platform::runtime::Scene& scene) {
    SceneObject& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
    foundation::SkyBackgroundBuilder::Build(canvas, "Sky");
    BuildHomeCard(canvas);

    SceneObject& navigation = scene.CreateObject("HomeGraph");
    auto& graph = navigation.AddComponent<platform::graph::GraphController>();
    platform::graph::Graph& nodes = graph.GetGraph();
    nodes.AddNode(START_NODE).ShowOnEnter(CATEGORY, HOME_CARD);
    for (const char* panelName : PANELS) {
        if (std::find(std::begin(BUILT_PANELS), std::end(BUILT_PANELS), std::string(panelName)) !=
            std::end(BUILT_PANELS)) {
            continue;
        }
        const std::string panel = std::string(panelName) + "Panel";
        platform::ui::UIView& view = Theme::Panel(canvas, panel, CATEGORY);
        view.Hide(true);
        nodes.AddNode(std::string(panelName) + "/Show")
            .ShowOnEnter(CATEGORY, panel)
            .HideOnEnter(CATEGORY, HOME_CARD)
            .HideOnExit(CATEGORY, panel)
            .ExitLink(START_NODE);
    }
    accounts::ProfilePanelView& profile = BuildScreen(canvas, nodes, "ProfilePanel",
                                                      {"Profile/Profile/Show", "Profile/ProfileEdit/Show"},
                                                      [&canvas](SceneObject& panel) -> accounts::ProfilePanelView& {
                                                          return accounts::ProfilePanels::Build(panel, canvas);
                                                      });
    accounts::SettingsPanelView& settings =
        BuildScreen(canvas, nodes, "SettingsPanel", {"Settings/Settings/Show"},
                    [](SceneObject& panel) -> accounts::SettingsPanelView& { return accounts::SettingsPanel::Build(panel); });
    if (settings.settingPanelDataView && settings.settingPanelDataView->RedeemHistoryButton) {
        settings.settingPanelDataView->RedeemHistoryButton->AddListener(
            [] { foundation::HomeGraphStateController::Instance().GotoNodeByName("History/RedeemPanel/Show"); });
    }
    nodes.SetStartNode(START_NODE);
    auto& hub = navigation.AddComponent<foundation::HomeGraphStateController>();
    hub.SetGraphController(graph);
    hub.SetRuleListFactory(HomeGraphRules::Create);

    points::RewardScene::Panels rewards = points::RewardScene::Build(canvas, nodes);
    points::RecievedPointPanelBuilder::Build(&canvas);
    foundation::FoundationTemplates::AddAPILoadingPanel(canvas);
    // The home root initialises the panels in its order and starts the live balance once it
    // exists; until then, here.
    foundation::ErrorFactory::Instance().Init();
    profile.Init();
    settings.Init();
    rewards.reward->Init();
    rewards.history->Init();
    accounts::UserPod& userPod = foundation::PodProvider::Instance().Get<accounts::UserPod>();
    userPod.GetPointListener()
        .Subscribe([&userPod](int32_t point) { userPod.PointListerner.SetValue(point); },
                   [](std::exception_ptr) { platform::runtime::Log::Error("HomeScene: the point listener failed"); })
        .AddTo(navigation);

    // The home panel's duty until it is built: an account that reached home is signed in on
    // the next start.
    foundation::PreferencesExtension::SetBool(accounts::UserPod::IS_LOGIN, true);
}

} // namespace home

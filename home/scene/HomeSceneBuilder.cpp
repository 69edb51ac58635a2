#include "home/scene/HomeSceneBuilder.h"

#include "accounts/profile/ProfilePanelView.h"
#include "accounts/profile/ProfilePanels.h"
#include "accounts/settings/SettingPanelDataView.h"
#include "accounts/settings/SettingsPanel.h"
#include "accounts/settings/SettingsPanelView.h"
#include "diary/screen/DiaryMoodPanelView.h"
#include "diary/screen/DiaryScreenBuilder.h"
#include "diary/stats/StatsPanelView.h"
#include "diary/statsscreen/StatsSectionBuilder.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/loading/SkyBackgroundBuilder.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/BackKeyExit.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/startup/AppScenes.h"
#include "foundation/startup/FoundationTemplates.h"
#include "foundation/theme/Theme.h"
#include "help/advice/AdvicePanelView.h"
#include "help/advice/AdviceSectionBuilder.h"
#include "help/news/NewsPanelView.h"
#include "help/news/NewsPopupBuilder.h"
#include "help/sos/SOSSectionBuilder.h"
#include "home/navbar/BottomNavigationPanelView.h"
#include "home/navbar/FloatNavigationPanelVIew.h"
#include "home/navbar/NavigationBars.h"
#include "home/navbar/TopNavigationPanelView.h"
#include "home/panel/GreetingView.h"
#include "home/panel/HomePanelBuilder.h"
#include "home/panel/HomePanelView.h"
#include "home/personalize/PersonalizeView.h"
#include "home/prompts/PromptsBuilder.h"
#include "home/robot/RobotBuilder.h"
#include "home/robot/RobotView.h"
#include "home/scene/HomeGraphRules.h"
#include "home/scene/HomeView.h"
#include "home/scene/StandInHomeCard.h"
#include "home/tutorial/AllTutorialPanelView.h"
#include "home/tutorial/TutorialScreens.h"
#include "home/tutorial/TutorialsManager.h"
#include "platform/graph/GraphController.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIView.h"
#include "points/catalogue/RewardPanelView.h"
#include "points/catalogue/RewardScene.h"
#include "points/history/HistoryGraph.h"
#include "points/history/HistoryPanelView.h"
#include "points/popup/RecievedPointPanelBuilder.h"
#include "quiz/shell/QuizPanelView.h"
#include "quiz/shell/QuizSectionBuilder.h"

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
constexpr const char* BUILT_PANELS[] = {"Home",     "DiaryMood", "Reward", "History", "Profile",
                                        "Settings", "Quiz",      "SOS",    "FillPanel", "Stats"};
// Stacked up from the home card, whatever its height: the thank-you offer's button (with room
// for its pulse), then the robot's figure above it.
constexpr float CARD_TOP = StandInHomeCard::BOTTOM + StandInHomeCard::HEIGHT;
constexpr float MORE_MOOD_Y = CARD_TOP + Theme::SPACE_XL + Theme::PRIMARY_BUTTON_HEIGHT / 2;
constexpr float ROBOT_Y = MORE_MOOD_Y + Theme::PRIMARY_BUTTON_HEIGHT / 2 + Theme::SPACE_L + RobotBuilder::FIGURE_SIZE.y / 2;

// A built screen on its own hidden panel, shown by each of its nodes in place of the home card.
template <class Build>
auto& BuildScreen(SceneObject& canvas, platform::graph::Graph& nodes, const std::string& panelName,
                  std::initializer_list<const char*> nodeNames, Build build) {
    platform::ui::UIView& view = Theme::Panel(canvas, panelName, HomeSceneBuilder::CATEGORY);
    SceneObject& object = view.GetSceneObject();
    // Its own sky, so that nothing of the home screen shows through.
    foundation::SkyBackgroundBuilder::Build(object, "Sky");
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
    SceneObject& navigation = scene.CreateObject("HomeGraph");
    auto& graph = navigation.AddComponent<platform::graph::GraphController>();
    platform::graph::Graph& nodes = graph.GetGraph();
    nodes.AddNode(START_NODE).ShowOnEnter(CATEGORY, HOME_CARD);

    StandInHomeCard::Build(canvas);
    RobotView& robot = RobotBuilder::Build(canvas, {0, ROBOT_Y});
    HomePanelBuilder::Views homePanel = HomePanelBuilder::Build(
        canvas, robot, {RobotBuilder::FIGURE_SIZE.x / 2 + Theme::SPACE_XL, ROBOT_Y - RobotBuilder::FIGURE_SIZE.y / 4});
    auto& personalize = canvas.CreateChild("Personalize").AddComponent<PersonalizeView>();
    PromptsBuilder::Build(robot, personalize);
    NavigationBars::Bars bars = NavigationBars::Build(canvas);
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
        settings.settingPanelDataView->RedeemHistoryButton->AddListener([] {
            foundation::HomeGraphStateController::Instance().GotoNodeByName(points::HistoryGraph::FROM_SETTINGS);
        });
    }
    nodes.SetStartNode(START_NODE);
    auto& hub = navigation.AddComponent<foundation::HomeGraphStateController>();
    hub.SetGraphController(graph);
    hub.SetRuleListFactory(HomeGraphRules::Create);
    foundation::BackKeyExit::Attach(graph, hub);

    points::RewardScene::Panels rewards = points::RewardScene::Build(canvas, nodes);
    // Over the sections, under the points popup; its closing nodes join those the rewards made.
    diary::DiaryMoodPanelView& diaryScreen = diary::DiaryScreenBuilder::Build(canvas, nodes, START_NODE, MORE_MOOD_Y);
    diary::StatsPanelView& statsPanel = diary::StatsSectionBuilder::Build(canvas, nodes, CATEGORY, HOME_CARD, START_NODE);
    quiz::QuizPanelView& quizPanel = quiz::QuizSectionBuilder::Build(canvas, nodes);
    help::AdvicePanelView& advicePanel = help::AdviceSectionBuilder::Build(canvas, nodes);
    // Leaving the advice section shows the home card again; until the bottom bar's advice tab,
    // a way in from the card's top corner.
    if (platform::graph::GraphNode* exit = nodes.FindNode(help::AdviceSectionBuilder::EXIT_NODE)) {
        exit->ShowOnEnter(CATEGORY, HOME_CARD).ExitLink(START_NODE);
    }
    if (SceneObject* homeCard = canvas.FindChild(HOME_CARD)) {
        constexpr float ADVICE_WIDTH = 260;
        Theme::PillButton(*homeCard, "AdviceButton", CATEGORY, LocalizeManager::GetLocalize("advice_home_button"),
                          Theme::ButtonRole::Secondary, ADVICE_WIDTH,
                          {-Theme::CANVAS_WIDTH / 2 + Theme::SAFE_MARGIN + ADVICE_WIDTH / 2,
                           StandInHomeCard::CORNER_Y})
            .AddListener([] { foundation::HomeGraphStateController::Instance().GotoNodeByName(help::AdviceSectionBuilder::ENTER_NODE); });
    }
    // Initialises itself, and the personal-data form, when enabled.
    help::SOSSectionBuilder::Build(canvas, nodes, START_NODE, CATEGORY, HOME_CARD);
    home::AllTutorialPanelView& tutorialList = TutorialScreens::BuildList(canvas, nodes, CATEGORY, HOME_CARD);
    if (settings.settingPanelDataView && settings.settingPanelDataView->tutorialButton) {
        settings.settingPanelDataView->tutorialButton->AddListener(
            [] { foundation::HomeGraphStateController::Instance().GotoNodeByName(TutorialScreens::LIST_NODE); });
    }
    NavigationBars::BuildGraph(nodes, CATEGORY, HOME_CARD);
    SceneObject& band = NavigationBars::FitSectionsBetweenBars(
        canvas, {"ProfilePanel", "SettingsPanel", "RewardScreens", "StatsPanel", "QuizScreens", "AdviceScreens",
                 "SOSSection", "TutorialListPanel"});
    // A redeemed code is shown at full size over the bars, so that a scanner reads its bars.
    if (SceneObject* rewardScreens = band.FindChild("RewardScreens")) {
        if (SceneObject* code = rewardScreens->FindChild("RewardCodePanel")) code->SetParent(&canvas);
    }
    // Over every section, under the points popup.
    help::NewsPanelView& newsPanel = help::NewsPopupBuilder::Build(canvas);
    points::RecievedPointPanelBuilder::Build(&canvas);
    TutorialsManager& tutorials = TutorialScreens::BuildManager(canvas);
    foundation::FoundationTemplates::AddAPILoadingPanel(canvas);
    foundation::ErrorFactory::Instance().Init();
    // The root starts when enabled: inactive until it knows its panels.
    SceneObject& rootObject = canvas.CreateChild("HomeRoot");
    rootObject.SetActive(false);
    auto& root = rootObject.AddComponent<HomeView>();
    root.robotView = &robot;
    root.diaryMoodPanelView = &diaryScreen;
    root.profilePanelView = &profile;
    root.settingPanelView = &settings;
    root.rewardPanelView = rewards.reward;
    root.historyPanelView = rewards.history;
    root.quizPanelView = &quizPanel;
    root.statsPanelView = &statsPanel;
    root.advicePanelView = &advicePanel;
    root.newsPanelView = &newsPanel;
    root.topNavigationPanelView = bars.top;
    root.bottomNavigationPanelView = bars.bottom;
    root.floatNavigationPanelView = bars.floating;
    root.allTutorialPanelView = &tutorialList;
    root.tutorialsManager = &tutorials;
    root.homePanelInit = StandInHomeCard::InitInPlaceOfHomePanel;
    root.homePanelView = &homePanel.panel;
    root.personalizeView = &personalize;
    root.greetingView = &homePanel.greeting;
    rootObject.SetActive(true);
}

} // namespace home

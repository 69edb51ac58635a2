/*
 * Assembles the home screen in one pass: objects go onto one shared canvas, the nodes that show
 * them go into one shared graph, and the finished views are handed to a HomeView that starts them.
 * Once the scene runs, a press on a button wired here travels by node name through
 * HomeGraphStateController. Creation order matters twice: what is added later to the canvas lies
 * over what is there, and later steps take earlier objects by reference or look them up by name.
 * The root object has to come last, since enabling it sets off the reads and initialisation that
 * use everything built before it.
 */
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
#include "help/advice/AdvicePanelPod.h"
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

// Stacked up from the bottom bar: room for the robot's prompts, the thank-you offer's button (with
// room for its pulse), then the robot's figure above it.
constexpr float MORE_MOOD_Y = -Theme::CANVAS_HEIGHT / 2 + NavigationBars::BOTTOM_HEIGHT + 562;
// Positions are centres, so the sum climbs from the button's centre to its top edge, adds a gap of
// SPACE_L, then half the figure's height, which leaves the robot's lower edge on that gap.
// MORE_MOOD_Y is also passed to the diary screen's builder, so a change to it moves the button and
// the robot together.
constexpr float ROBOT_Y = MORE_MOOD_Y + Theme::PRIMARY_BUTTON_HEIGHT / 2 + Theme::SPACE_L + RobotBuilder::FIGURE_SIZE.y / 2;

// The hub is looked up at each call, not when a listener is made. That lets Build attach listeners
// before it has added the hub to the scene.
void Goto(const std::string& node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }

// A built screen on its own hidden panel over its own sky, shown by each of its nodes; its back
// key leads to exitNode.
template <class Build>
auto& BuildScreen(SceneObject& canvas, platform::graph::Graph& nodes, const std::string& panelName,
                  std::initializer_list<const char*> nodeNames, const char* exitNode, Build build) {
    // The view's name must be the same string the nodes below show and hide, as the graph finds
    // the panel by category and name and not through this reference.
    platform::ui::UIView& view = Theme::Panel(canvas, panelName, HomeSceneBuilder::CATEGORY);
    SceneObject& object = view.GetSceneObject();
    foundation::SkyBackgroundBuilder::Build(object, "Sky");
    // The sky is already a child at this point, so the screen's content lies over it. The callback
    // must return a reference to a component that lives on in the scene, because that reference is
    // passed back to the caller.
    auto& screen = build(object);
    view.Hide(true);
    // Several nodes may share one panel: "Profile/Profile/Show" and "Profile/ProfileEdit/Show"
    // both show "ProfilePanel", and both lead back to the settings.
    for (const char* node : nodeNames) {
        nodes.AddNode(node)
            .ShowOnEnter(HomeSceneBuilder::CATEGORY, panelName)
            .HideOnExit(HomeSceneBuilder::CATEGORY, panelName)
            .ExitLink(exitNode);
    }
    return screen;
}

// The profile is opened from the settings' card with the user's name, and left back to the settings.
void LinkProfileToSettings(SceneObject& settingsPanel, SceneObject& profilePanel) {
    // The card is found by name, so the settings panel has to be built before this call. Without a
    // card of that name the profile gets no entry from here, while its back button is still made.
    if (SceneObject* card = settingsPanel.FindChild("UserCard")) {
        auto& open = card->AddComponent<platform::ui::Button>();
        // This button is registered under the settings' category, unlike the back button below,
        // which belongs to the home category. Code that looks either of them up needs the matching
        // pair of category and name.
        open.SetCategoryAndName(accounts::SettingsPanel::CATEGORY, HomeSceneBuilder::PROFILE_CARD_BUTTON);
        open.AddListener([] { Goto(HomeSceneBuilder::PROFILE_NODE); });
        Theme::Label(*card, "Chevron", "›", Theme::TextRole::Heading, {60, 60},
                     {Theme::COLUMN_WIDTH / 2 - Theme::SPACE_XL, 0}, Theme::TEXT_SECONDARY);
    }
    // Level with the profile's title, at its left.
    constexpr float BACK_WIDTH = 240;
    constexpr float TITLE_Y = 800;
    // The x position is the centre: 120 to the right of the column's left edge for a width of 240,
    // so the button's left side lies exactly on that edge.
    Theme::PillButton(profilePanel, HomeSceneBuilder::PROFILE_BACK_BUTTON, HomeSceneBuilder::CATEGORY,
                      LocalizeManager::GetLocalize("profile_back_button"), Theme::ButtonRole::Secondary, BACK_WIDTH,
                      {-Theme::COLUMN_WIDTH / 2 + BACK_WIDTH / 2, TITLE_Y})
        .AddListener([] { Goto(HomeSceneBuilder::SETTINGS_NODE); });
}

} // namespace

// Passes Build as a function for the runtime to call with the scene; nothing is built here.
void HomeSceneBuilder::Register(platform::runtime::Runtime& runtime) { runtime.Scenes().RegisterScene(SCENE_NAME, Build); }

void HomeSceneBuilder::Build(platform::runtime::Scene& scene) {
    SceneObject& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
    foundation::SkyBackgroundBuilder::Build(canvas, "Sky");
    SceneObject& navigation = scene.CreateObject("HomeGraph");
    auto& graph = navigation.AddComponent<platform::graph::GraphController>();
    // Held by reference, so that the nodes added below and by the section builders land in the
    // controller's own graph and not in a copy.
    platform::graph::Graph& nodes = graph.GetGraph();
    nodes.AddNode(START_NODE);

    // The robot comes before the home panel and the prompts because both builders take a reference
    // to it. The home panel's anchor is SPACE_XL beyond the figure's right edge and a quarter of
    // its height below its centre.
    RobotView& robot = RobotBuilder::Build(canvas, {0, ROBOT_Y});
    HomePanelBuilder::Views homePanel = HomePanelBuilder::Build(
        canvas, robot, {RobotBuilder::FIGURE_SIZE.x / 2 + Theme::SPACE_XL, ROBOT_Y - RobotBuilder::FIGURE_SIZE.y / 4});
    auto& personalize = canvas.CreateChild("Personalize").AddComponent<PersonalizeView>();
    PromptsBuilder::Build(robot, personalize);
    NavigationBars::Bars bars = NavigationBars::Build(canvas);
    // The profile's nodes name SETTINGS_NODE as their exit before the settings screen has added
    // it. Links are given by name, so a node can be named ahead of its creation.
    accounts::ProfilePanelView& profile = BuildScreen(canvas, nodes, "ProfilePanel",
                                                      {PROFILE_NODE, "Profile/ProfileEdit/Show"}, SETTINGS_NODE,
                                                      [&canvas](SceneObject& panel) -> accounts::ProfilePanelView& {
                                                          // The return type is spelled out because a lambda
                                                          // without one would return the view by value, which
                                                          // BuildScreen's reference could not bind to.
                                                          return accounts::ProfilePanels::Build(panel, canvas);
                                                      });
    accounts::SettingsPanelView& settings =
        BuildScreen(canvas, nodes, "SettingsPanel", {SETTINGS_NODE}, START_NODE,
                    [](SceneObject& panel) -> accounts::SettingsPanelView& { return accounts::SettingsPanel::Build(panel); });
    // Needs both screens, so it cannot move above either of them.
    LinkProfileToSettings(settings.GetSceneObject(), profile.GetSceneObject());
    if (settings.settingPanelDataView && settings.settingPanelDataView->RedeemHistoryButton) {
        settings.settingPanelDataView->RedeemHistoryButton->AddListener([] {
            foundation::HomeGraphStateController::Instance().GotoNodeByName(points::HistoryGraph::FROM_SETTINGS);
        });
    }
    nodes.SetStartNode(START_NODE);
    // The hub sits on the same object as the graph controller. It receives the controller and the
    // function that makes the rules before the back key is attached, which takes both.
    auto& hub = navigation.AddComponent<foundation::HomeGraphStateController>();
    hub.SetGraphController(graph);
    hub.SetRuleListFactory(HomeGraphRules::Create);
    foundation::BackKeyExit::Attach(graph, hub);

    points::RewardScene::Panels rewards = points::RewardScene::Build(canvas, nodes);
    // Over the sections, under the points popup; its closing nodes join those the rewards made.
    diary::DiaryMoodPanelView& diaryScreen = diary::DiaryScreenBuilder::Build(canvas, nodes, START_NODE, MORE_MOOD_Y);
    diary::StatsPanelView& statsPanel = diary::StatsSectionBuilder::Build(canvas, nodes, START_NODE);
    quiz::QuizPanelView& quizPanel = quiz::QuizSectionBuilder::Build(canvas, nodes);
    help::AdvicePanelView& advicePanel = help::AdviceSectionBuilder::Build(canvas, nodes);
    // Left from where it was not entered from the statistics (which it returns to), it ends at home.
    if (platform::graph::GraphNode* exit = nodes.FindNode(help::AdviceSectionBuilder::EXIT_NODE)) {
        // The entry state is read from the pod when the node is entered, not while the scene is
        // built, so each visit is judged by its own origin.
        exit->ExitLink(START_NODE).OnEnter([] {
            if (foundation::PodProvider::Instance().Get<help::AdvicePanelPod>().CurrentAdviceEnterState.Value() !=
                help::AdviceEnterState::Stats) {
                Goto(START_NODE);
            }
        });
    }
    // Initialises itself, and the personal-data form, when enabled.
    help::SOSSectionBuilder::Build(canvas, nodes, START_NODE);
    home::AllTutorialPanelView& tutorialList = TutorialScreens::BuildList(canvas, nodes);
    if (settings.settingPanelDataView && settings.settingPanelDataView->tutorialButton) {
        settings.settingPanelDataView->tutorialButton->AddListener(
            [] { foundation::HomeGraphStateController::Instance().GotoNodeByName(TutorialScreens::LIST_NODE); });
    }
    NavigationBars::BuildGraph(nodes);
    // The names must match those the builders gave their panels, so this runs after all eight
    // sections exist. The sections are looked for beneath the returned band from here on. The
    // diary screen is not in the list and is not fitted.
    SceneObject& band = NavigationBars::FitSectionsBetweenBars(
        canvas, {"ProfilePanel", "SettingsPanel", "RewardScreens", "StatsPanel", "QuizScreens", "AdviceScreens",
                 "SOSSection", "TutorialListPanel"});
    // A redeemed code is shown at full size over the bars, so that a scanner reads its bars.
    if (SceneObject* rewardScreens = band.FindChild("RewardScreens")) {
        // Has to follow the fitting, which covers the section this panel belongs to, and precede
        // the popups below, so that the news and points popups still lie over the code.
        if (SceneObject* code = rewardScreens->FindChild("RewardCodePanel")) code->SetParent(&canvas);
    }
    // Over every section, under the points popup.
    help::NewsPanelView& newsPanel = help::NewsPopupBuilder::Build(canvas);
    points::RecievedPointPanelBuilder::Build(&canvas);
    TutorialsManager& tutorials = TutorialScreens::BuildManager(canvas);
    foundation::FoundationTemplates::AddAPILoadingPanel(canvas);
    // Done before the root is enabled, because HomeView reports its failed reads to this object.
    foundation::ErrorFactory::Instance().Init();
    // The root starts when enabled: inactive until it knows its panels.
    SceneObject& rootObject = canvas.CreateChild("HomeRoot");
    rootObject.SetActive(false);
    auto& root = rootObject.AddComponent<HomeView>();
    // HomeView tests its panel handles before use and skips an empty one without a message. A new
    // panel therefore has to be assigned here, before the root is enabled, or it stays
    // uninitialised.
    root.robotView = &robot;
    root.diaryMoodPanelView = &diaryScreen;
    root.profilePanelView = &profile;
    root.settingPanelView = &settings;
    // The reward scene's result already holds pointers, as the bars' does below, hence no address
    // is taken.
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
    root.homePanelView = &homePanel.panel;
    root.personalizeView = &personalize;
    root.greetingView = &homePanel.greeting;
    // Enabling the root runs HomeView::OnEnable, which begins the chain of reads ending in Init.
    // Anything that chain relies on has to be set above this line.
    rootObject.SetActive(true);
}

} // namespace home

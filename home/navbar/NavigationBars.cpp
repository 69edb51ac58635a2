/*
 * Builds the bars and the floating button as scene objects, shrinks the sections into the band
 * between the bars, and wires the graph nodes that the tabs lead to. Build creates the views and
 * hands them their buttons, images and texts, but does not call Init on them.
 * FitSectionsBetweenBars finds the bars by object name, so it belongs after Build. BuildGraph
 * extends nodes already in the graph, so the sections' closing nodes and the other Home nodes must
 * be added before it.
 */
#include "home/navbar/NavigationBars.h"

#include "diary/stats/StatsNavigation.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "help/advice/AdviceLayout.h"
#include "help/advice/AdvicePanelPod.h"
#include "help/advicelists/AdviceListScreens.h"
#include "foundation/theme/Theme.h"
#include "home/navbar/BottomNavigationPanelView.h"
#include "home/navbar/FloatNavigationPanelVIew.h"
#include "home/navbar/TopNavigationPanelView.h"
#include "platform/graph/Graph.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace home {

namespace {

using foundation::LocalizeManager;
using foundation::Theme;
using platform::runtime::Color;
using platform::runtime::SceneObject;

// Positions are measured from the canvas centre, with y growing upwards. The bar's centre lies
// half its height below a gap of half the safe margin at the top.
constexpr float TOP_Y = Theme::CANVAS_HEIGHT / 2 - Theme::SAFE_MARGIN / 2 - NavigationBars::TOP_HEIGHT / 2;
constexpr float BOTTOM_Y = -Theme::CANVAS_HEIGHT / 2 + NavigationBars::BOTTOM_HEIGHT / 2;
constexpr float MOOD_SIZE = 150;
// The sections are laid out on the whole canvas; drawn scaled into the room between the bars,
// each keeps its own title and buttons in sight, with the bars over and under it.
constexpr float BAND_TOP = TOP_Y - NavigationBars::TOP_HEIGHT / 2;
constexpr float BAND_BOTTOM = -Theme::CANVAS_HEIGHT / 2 + NavigationBars::BOTTOM_HEIGHT;
// One factor for both axes keeps the sections' proportions: on a canvas 2000 high with a band of
// 1600 they are drawn at 0.8, so a width of 1000 becomes 800.
constexpr float BAND_SCALE = (BAND_TOP - BAND_BOTTOM) / Theme::CANVAS_HEIGHT;
constexpr Color TAB_ICON_OFF = {0xA4 / 255.f, 0xA7 / 255.f, 0xC2 / 255.f, 1};

void Goto(const std::string& node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }

// The image is fully transparent, yet gives the button its whole rect to be pressed; the tab's
// visible images refuse raycasts so that they do not take the press.
platform::ui::Button& ClearButton(SceneObject& object, const char* name) {
    object.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(NavigationBars::CATEGORY, name);
    return button;
}

TopNavigationPanelView& BuildTop(SceneObject& canvas) {
    SceneObject& bar = canvas.CreateChild("TopNavigationPanel");
    Theme::Place(bar, {Theme::COLUMN_WIDTH, NavigationBars::TOP_HEIGHT}, {0, TOP_Y});
    auto& view = bar.AddComponent<TopNavigationPanelView>();
    constexpr float POINT_WIDTH = 300;
    SceneObject& point = bar.CreateChild(NavigationBars::HISTORY_BUTTON);
    Theme::Place(point, {POINT_WIDTH, Theme::SECONDARY_BUTTON_HEIGHT}, {-Theme::COLUMN_WIDTH / 2 + POINT_WIDTH / 2, 0});
    auto& plate = point.AddComponent<platform::ui::Image>();
    plate.SetColor(Theme::CARD);
    plate.SetCornerRadius(Theme::SECONDARY_BUTTON_HEIGHT / 2);
    auto& history = point.AddComponent<platform::ui::Button>();
    history.SetCategoryAndName(NavigationBars::CATEGORY, NavigationBars::HISTORY_BUTTON);
    view.enterRedeemHistory = &history;
    Theme::Label(point, "Star", "★", Theme::TextRole::Heading, {70, 70}, {-POINT_WIDTH / 2 + 55, 0}, Theme::SECONDARY);
    // At 190 wide and centred at 30, the digits run from -65 to 125, which keeps them 25 short of
    // the plate's right edge at 150.
    platform::ui::Text& digits = Theme::LineLabel(point, NavigationBars::POINT_TEXT, "0", Theme::TextRole::Heading,
                                                  {POINT_WIDTH - 110, 70}, {30, 0});
    digits.SetBold(true);
    view.pointText = &digits;
    constexpr float SOS_WIDTH = 200;
    platform::ui::Button& sos = Theme::PillButton(bar, NavigationBars::SOS_BUTTON, NavigationBars::CATEGORY,
                                                  LocalizeManager::GetLocalize("navbar_sos_button"), Theme::ButtonRole::Secondary,
                                                  SOS_WIDTH, {Theme::COLUMN_WIDTH / 2 - SOS_WIDTH / 2, 0});
    sos.GetSceneObject().GetComponent<platform::ui::Image>()->SetColor(Theme::DANGER);
    if (SceneObject* label = sos.GetSceneObject().FindChild("Label")) {
        label->GetComponent<platform::ui::Text>()->SetColor(Theme::ON_PRIMARY);
        label->GetComponent<platform::ui::Text>()->SetBold(true);
    }
    view.sosButton = &sos;
    return view;
}

BottomNavigationPanelView& BuildBottom(SceneObject& canvas) {
    SceneObject& bar = canvas.CreateChild("BottomNavigationPanel");
    Theme::Place(bar, {Theme::CANVAS_WIDTH, NavigationBars::BOTTOM_HEIGHT}, {0, BOTTOM_Y});
    auto& plate = bar.AddComponent<platform::ui::Image>();
    plate.SetColor(Theme::CARD);
    auto& view = bar.AddComponent<BottomNavigationPanelView>();
    Theme::Divider(bar, Theme::CANVAS_WIDTH, {0, NavigationBars::BOTTOM_HEIGHT / 2});
    struct Spec {
        const char* name;
        const char* key;
        const char* icon;
        Color colour;
    };
    // The order must follow the Tab enum: row i fills view.tabs[i], and the view's Init pairs that
    // same index with ACTIONS. Swapping two rows would make a tab show one section and open
    // another.
    const Spec specs[BottomNavigationPanelView::TAB_COUNT] = {
        {NavigationBars::STATS_TAB, "navbar_stats_tab", "▥", Theme::SUCCESS},
        {NavigationBars::QUIZ_TAB, "navbar_quiz_tab", "?", Theme::SECONDARY},
        {NavigationBars::HOME_TAB, "navbar_home_tab", "⌂", Theme::PRIMARY},
        {NavigationBars::SETTINGS_TAB, "navbar_settings_tab", "⚙", Theme::TEXT_SECONDARY},
        {NavigationBars::REWARD_TAB, "navbar_reward_tab", "★", Theme::WARNING},
    };
    const float width = Theme::CANVAS_WIDTH / static_cast<float>(BottomNavigationPanelView::TAB_COUNT);
    for (int i = 0; i < BottomNavigationPanelView::TAB_COUNT; ++i) {
        SceneObject& tab = bar.CreateChild(specs[i].name);
        // Five equal cells, each centred half a cell in: tab 0 sits at -0.4 of the canvas width,
        // tab 2 at 0 and tab 4 at 0.4.
        Theme::Place(tab, {width, NavigationBars::BOTTOM_HEIGHT}, {-Theme::CANVAS_WIDTH / 2 + width * (i + 0.5f), 0});
        auto& button = ClearButton(tab, specs[i].name);
        // Created before the icon and label so that it is drawn behind them.
        SceneObject& background = tab.CreateChild("Selected");
        Theme::Place(background, {width - Theme::SPACE_S, NavigationBars::BOTTOM_HEIGHT - 2 * Theme::SPACE_S});
        auto& fill = background.AddComponent<platform::ui::Image>();
        fill.SetColor(Theme::PRIMARY);
        fill.SetCornerRadius(Theme::CARD_RADIUS);
        fill.SetRaycastTarget(false);
        SceneObject& icon = tab.CreateChild("Icon");
        Theme::Place(icon, {76, 76}, {0, 28});
        // Gets no colour here; the view's SetSelected tints it with one of the two colours stored
        // below. A radius of 38 on a side of 76 makes it a circle.
        auto& disc = icon.AddComponent<platform::ui::Image>();
        disc.SetCornerRadius(38);
        disc.SetRaycastTarget(false);
        Theme::Label(icon, "Glyph", specs[i].icon, Theme::TextRole::Heading, {76, 76}, {}, Theme::ON_PRIMARY).SetBold(true);
        platform::ui::Text& label = Theme::Label(tab, "Label", LocalizeManager::GetLocalize(specs[i].key), Theme::TextRole::Caption,
                                                 {width, 50}, {0, -48});
        BottomNavigationPanelView::TabView& tabView = view.tabs[static_cast<size_t>(i)];
        tabView.button = &button;
        tabView.image = &disc;
        tabView.selectedSprite = specs[i].colour;
        tabView.unSelectedSprite = TAB_ICON_OFF;
        tabView.selectedBackground = &fill;
        tabView.text = &label;
    }
    return view;
}

FloatNavigationPanelVIew& BuildFloat(SceneObject& canvas) {
    SceneObject& object = canvas.CreateChild("FloatNavigationPanel");
    Theme::Place(object, {MOOD_SIZE, MOOD_SIZE},
                 {Theme::CANVAS_WIDTH / 2 - Theme::SAFE_MARGIN - MOOD_SIZE / 2,
                  -Theme::CANVAS_HEIGHT / 2 + NavigationBars::BOTTOM_HEIGHT + Theme::SPACE_M + MOOD_SIZE / 2});
    auto& view = object.AddComponent<FloatNavigationPanelVIew>();
    // The button is a child of the object carrying the view, so when the view switches its own
    // object off the button goes with it.
    SceneObject& shape = object.CreateChild(NavigationBars::MOOD_BUTTON);
    Theme::Stretch(shape);
    auto& disc = shape.AddComponent<platform::ui::Image>();
    disc.SetColor(Theme::SECONDARY);
    disc.SetCornerRadius(MOOD_SIZE / 2);
    auto& button = shape.AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(NavigationBars::CATEGORY, NavigationBars::MOOD_BUTTON);
    Theme::Label(shape, "Glyph", "☺", Theme::TextRole::Display, {MOOD_SIZE, MOOD_SIZE}, {0, 6}, Theme::ON_PRIMARY);
    view.moodButton = &button;
    return view;
}

} // namespace

NavigationBars::Bars NavigationBars::Build(SceneObject& canvas) {
    TopNavigationPanelView& top = BuildTop(canvas);
    BottomNavigationPanelView& bottom = BuildBottom(canvas);
    FloatNavigationPanelVIew& floating = BuildFloat(canvas);
    return {&top, &bottom, &floating};
}

SceneObject& NavigationBars::FitSectionsBetweenBars(SceneObject& canvas, std::initializer_list<const char*> sections) {
    SceneObject& band = canvas.CreateChild(BAND);
    // The band is as large as the canvas and shrinks about its centre, so placing that centre
    // midway between the bars makes it fill the gap.
    Theme::Stretch(band).SetAnchoredPosition({0, (BAND_TOP + BAND_BOTTOM) / 2});
    band.SetLocalScale({BAND_SCALE, BAND_SCALE});
    // A pager's next page or a wave wider than the screen stays inside the band.
    band.AddComponent<platform::ui::RectMask>();
    // Collected first, since SetParent changes the canvas's child list and would disturb the loop
    // over it. The sections keep their canvas order, whatever the order of the names.
    std::vector<SceneObject*> found;
    for (const auto& child : canvas.Children()) {
        for (const char* name : sections) {
            if (child->Name() == name) found.push_back(child.get());
        }
    }
    for (SceneObject* section : found) section->SetParent(&band);
    // Over the floating button, under the two bars.
    if (SceneObject* top = canvas.FindChild("TopNavigationPanel")) {
        // Each move raises the top bar's index by one, so it is read again for the second: Top,
        // Bottom, Floating, Band becomes Floating, Top, Bottom, Band, and then Floating, Band,
        // Top, Bottom.
        if (SceneObject* floating = canvas.FindChild("FloatNavigationPanel")) floating->SetSiblingIndex(top->GetSiblingIndex());
        band.SetSiblingIndex(top->GetSiblingIndex());
    }
    return band;
}

void NavigationBars::BuildGraph(platform::graph::Graph& graph) {
    // A tab's node sets the home section, which opens the section itself.
    struct Way {
        const char* tabNode;
        const char* sectionNode;
        std::function<void()> open;
    };
    // A press on the Stats tab enters SOS/Close/Reset/Stats, whose handler goes to
    // Home/Stats/Show, whose handler calls StatsNavigation::Open. The home tab's node is not in
    // the table and gets no handler here.
    const Way ways[] = {{"SOS/Close/Reset/Stats", "Home/Stats/Show", [] { diary::StatsNavigation::Open(); }},
                        {"SOS/Close/Reset/Quiz", "Home/Quiz/Show", [] { Goto("Quiz/QuizTopicPanel/Open"); }},
                        {"SOS/Close/Reset/Settings", "Home/Settings/Show", [] { Goto("Settings/Settings/Show"); }},
                        {"SOS/Close/Reset/Reward", "Home/Reward/Show", [] { Goto("Reward/RewardListPanel/Show"); }}};
    for (const Way& way : ways) {
        if (platform::graph::GraphNode* node = graph.AddNodeIfAbsent(way.tabNode)) {
            // Captured by value because ways is gone when this method returns, while the handler
            // stays with the node.
            const std::string next = way.sectionNode;
            node->OnEnter([next] { Goto(next); });
        }
        if (platform::graph::GraphNode* node = graph.AddNodeIfAbsent(way.sectionNode)) {
            node->OnEnter(way.open);
        }
    }
    // Sections that hide only on their own closing node would stay under the next one.
    std::vector<platform::graph::GraphViewAction> closing;
    // Gathers a copy of what the closing nodes hide, for the loop below to add to the Home nodes.
    // A closing node that is not in the graph is passed over.
    for (const char* close : {"Quiz/Close/Hide", "Reward/Close/Hide", diary::StatsNavigation::CLOSE_NODE}) {
        if (const platform::graph::GraphNode* node = graph.FindNode(close)) {
            closing.insert(closing.end(), node->HideViewsOnEnter().begin(), node->HideViewsOnEnter().end());
        }
    }
    for (const auto& node : graph.Nodes()) {
        const std::string_view name = node->Name();
        if (name.substr(0, 5) != "Home/") continue;
        // Advice nodes receive these hides too, as the check that skips them comes after.
        for (const auto& view : closing) node->HideOnEnter(view.category, view.name, true);
        // The prefix test above ensures at least five characters, so substr(5, 6) cannot throw;
        // for Home/Stats/Show it gives "Stats/", and the node goes on to the advice part.
        if (name.substr(5, 6) == "Advice") continue;
        // The advice lists and reader show by the section's state: closed, the next entry shows them again.
        node->HideOnEnter(help::AdviceLayout::CATEGORY, help::AdviceListScreens::CATEGORY_SCREEN, true).OnEnter([] {
            auto& advice = foundation::PodProvider::Instance().Get<help::AdvicePanelPod>();
            const help::AdvicePanelState state = advice.CurrentAdvicePanelState.Value();
            // Close and Exit are left as they are, so an advice section already shut gets no
            // further state change.
            if (state != help::AdvicePanelState::Close && state != help::AdvicePanelState::Exit) {
                advice.SetCurrentAdvicePanelState(help::AdvicePanelState::Close);
            }
        });
    }
    // Closing a section (its close button or the back key on its first screen) ends its state too.
    for (const char* close : {"Quiz/Close/Hide", "Reward/Close/Hide", diary::StatsNavigation::CLOSE_NODE}) {
        if (platform::graph::GraphNode* node = graph.FindNode(close)) {
            // The start node's name is read on entry, not now, so it may be set after this method
            // has run. While it is empty, closing leads nowhere further.
            node->OnEnter([&graph] {
                if (!graph.StartNodeName().empty()) Goto(graph.StartNodeName());
            });
        }
    }
}

} // namespace home

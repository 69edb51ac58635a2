/*
 * Checks how the names of graph nodes turn into panel states. A node name such as
 * "Home/Stats/Show" is split at the slashes: the first part picks a rule, the second is the state
 * word handed to it, and the rule writes the matching enumeration member to its pod. Tests move
 * the graph, mostly through Go, and then read the pods from PodProvider, the same instances the
 * rules write to. The hub needs its graph and its rule factory before the first frame, because
 * that is when it starts.
 */
#include "FoundationFixture.h"

#include "accounts/profile/ProfilePanelPod.h"
#include "accounts/settings/SettingsPanelPod.h"
#include "diary/mood/DiaryMoodPanelPod.h"
#include "diary/stats/StatsPanelPod.h"
#include "foundation/database/DataBaseManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "help/advice/AdvicePanelPod.h"
#include "help/sos/FillDataPod.h"
#include "help/sos/SOSPanelPod.h"
#include "home/scene/HomeGraphRules.h"
#include "home/state/HomePod.h"
#include "platform/graph/GraphController.h"
#include "platform/ui/Button.h"
#include "points/catalogue/RewardPanelPod.h"
#include "points/history/HistoryPanelPod.h"
#include "quiz/shell/QuizPanelPod.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

using foundation::HomeGraphStateController;
using foundation::PodProvider;
using platform::graph::GraphController;

namespace {

// Remembers every word it is handed.
class RecordingRule : public foundation::IGraphStateRule {
public:
    RecordingRule(std::string panelName, std::vector<std::string>& heard)
        : panelName(std::move(panelName)), heard(heard) {}
    void Init() override { PanelName = panelName; }
    void SetState(const std::string& graphState) override { heard.push_back(PanelName + ":" + graphState); }

private:
    std::string panelName;
    std::vector<std::string>& heard;
};

// The member names of an enumeration's name table, in value order.
template <template <class, std::size_t> class Names, class E, std::size_t N>
std::vector<std::string> Words(const Names<E, N>& names) {
    std::vector<std::string> list;
    // Casting the position to the enumeration works only while the members run from 0 to N - 1
    // without gaps.
    for (std::size_t i = 0; i < N; ++i) {
        list.emplace_back(names.Of(static_cast<E>(i)));
    }
    return list;
}

class HomeGraphStateControllerTest : public BackendFixture {
protected:
    // The rules' pods stand on the backend and the local database, as in the app.
    HomeGraphStateControllerTest() { runtime.CreateObject("DataBase").AddComponent<foundation::DataBaseManager>(); }

    // The hub and the graph as the home scene sets them up; the hub runs at the first frame.
    void StartHub(HomeGraphStateController::RuleListFactory factory = home::HomeGraphRules::Create) {
        auto& object = runtime.CreateObject("Navigation");
        graph = &object.AddComponent<GraphController>();
        hub = &object.AddComponent<HomeGraphStateController>();
        // Both setters have to come before the step below, since the hub builds its rules and
        // looks at the graph in its first frame.
        hub->SetGraphController(*graph);
        hub->SetRuleListFactory(std::move(factory));
        runtime.Step();
    }
    // Moves the graph through the hub to a node of that name, adding the node when it is new.
    void Go(const std::string& name) {
        if (!graph->GetGraph().FindNode(name)) {
            graph->GetGraph().AddNode(name);
        }
        hub->GotoNodeByName(name);
        // A failed assertion leaves only Go; the calling test carries on with its own checks.
        ASSERT_EQ(graph->ActiveNode()->Name(), name);
    }
    // Hands out the provider's shared instance, so a test sees what a rule has written without
    // holding the rule.
    template <class T> T& Pod() { return PodProvider::Instance().Get<T>(); }

    GraphController* graph = nullptr;
    HomeGraphStateController* hub = nullptr;
};

TEST_F(HomeGraphStateControllerTest, RegistersTheTwelveRulesInOrderWithDistinctNames) {
    StartHub();
    std::vector<std::string> names;
    for (const auto& rule : hub->GraphStateRule().Rules()) {
        names.push_back(rule->PanelName);
    }
    const std::vector<std::string> expected{"Home",      "DiaryMood", "SOS",         "Profile",
                                            "FillPanel", "Stats",     "Settings",    "Reward",
                                            "Quiz",      "Advice",    "AdviceEnter", "History"};
    EXPECT_EQ(names, expected);
    // Names have to differ because the hub stops at the first rule that matches; a second rule of
    // the same name would never hear a word.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 12u);
}

// Each step moves the graph; the three pods must then hold the states given.
TEST_F(HomeGraphStateControllerTest, ReadsOnlyTheFirstTwoPartsAndExactMemberNames) {
    using diary::StatsPanelState;
    using home::HomeState;
    using quiz::QuizPanelState;
    StartHub();
    // The states are those expected after the move, and they carry over from row to row, so the
    // order of the rows matters.
    struct Step {
        const char* node;
        HomeState home;
        StatsPanelState stats;
        QuizPanelState quiz;
    };
    // Rows that expect no change are the refusals: "stats" differs in case, "Unknown" has no rule,
    // "3" is not taken as a member's number, and an empty or absent word sets nothing.
    // "Stats/Enter" shows that two parts are enough, and "Home/Home/Stats" that the third is
    // ignored, as Home goes to Home and not to Stats.
    const Step steps[] = {
        {"Home/stats/Show", HomeState::Home, StatsPanelState::Close, QuizPanelState::Close},
        {"Home/Stats/Show", HomeState::Stats, StatsPanelState::Close, QuizPanelState::Close},
        {"Stats/Enter", HomeState::Stats, StatsPanelState::Enter, QuizPanelState::Close},
        {"Stats/Close/Show", HomeState::Stats, StatsPanelState::Close, QuizPanelState::Close},
        {"Stats/Enter/Show", HomeState::Stats, StatsPanelState::Enter, QuizPanelState::Close},
        {"Unknown/Close", HomeState::Stats, StatsPanelState::Enter, QuizPanelState::Close},
        {"Quiz/3/Open", HomeState::Stats, StatsPanelState::Enter, QuizPanelState::Close},
        {"Home//Show", HomeState::Stats, StatsPanelState::Enter, QuizPanelState::Close},
        {"Home", HomeState::Stats, StatsPanelState::Enter, QuizPanelState::Close},
        {"Home/Home/Stats", HomeState::Home, StatsPanelState::Enter, QuizPanelState::Close},
        {"Quiz/QuizResultPanel/Open/Back", HomeState::Home, StatsPanelState::Enter,
         QuizPanelState::QuizResultPanel},
    };
    LogCapture log;
    for (const Step& step : steps) {
        Go(step.node);
        EXPECT_EQ(Pod<home::HomePod>().homeState.Value(), step.home) << step.node;
        EXPECT_EQ(Pod<diary::StatsPanelPod>().CurrentStatePanelState.Value(), step.stats) << step.node;
        EXPECT_EQ(Pod<quiz::QuizPanelPod>().CurrentQuizPanelState.Value(), step.quiz) << step.node;
    }
    // Words and panels that match nothing are passed over quietly; they are not logged as errors.
    EXPECT_EQ(log.Count("", platform::runtime::LogLevel::Error), 0u);
}

TEST_F(HomeGraphStateControllerTest, FirstMatchingRuleWinsAndNamesWithoutSlashAskNoRule) {
    std::vector<std::string> heard;
    // The factory runs later, inside the step that StartHub makes, so it works on the vector
    // through a reference.
    StartHub([&heard] {
        std::vector<std::unique_ptr<foundation::IGraphStateRule>> rules;
        rules.push_back(std::make_unique<RecordingRule>("Start", heard));
        rules.push_back(std::make_unique<RecordingRule>("Twin", heard));
        rules.push_back(std::make_unique<RecordingRule>("Twin", heard));
        return rules;
    });
    Go("Start");
    // Only "Word" may reach the rule; the third and fourth parts are dropped.
    Go("Twin/Word/Show/More");
    // Calls the matching directly with a panel name in the wrong case, which no rule may answer.
    hub->CheckGraphNameAndSetState("twin", "Word");
    // The hub passes an empty word on as it is, so turning it down is left to the rule.
    hub->CheckGraphNameAndSetState("Twin", "");
    // "Start" asked nothing; of the two "Twin" rules only the first heard each word.
    EXPECT_EQ(heard, (std::vector<std::string>{"Twin:Word", "Twin:"}));
}

TEST_F(HomeGraphStateControllerTest, SeesTheActiveNodeAtStartAndTheExitButtonsMove) {
    auto& object = runtime.CreateObject("Navigation");
    graph = &object.AddComponent<GraphController>();
    graph->GetGraph().AddNode("Home/Home/Show");
    graph->GetGraph().AddNode("Home/Reward/Show").ExitLink("Home/Home/Show");
    // The move happens before the hub exists, so no later change can tell the hub about it; the
    // hub has to read the active node when it starts.
    graph->GoToNodeByName("Home/Reward/Show");
    auto& button = runtime.CreateObject("Exit").AddComponent<platform::ui::Button>();
    // The graph and the hub are given the same button, so that an exit asked of the hub also moves
    // the graph.
    graph->SetExitButton(&button);
    hub = &object.AddComponent<HomeGraphStateController>();
    hub->SetGraphController(*graph);
    hub->SetExitEventButton(button);
    hub->SetRuleListFactory(home::HomeGraphRules::Create);
    runtime.Step();
    EXPECT_EQ(Pod<home::HomePod>().homeState.Value(), home::HomeState::Reward);

    // Follows the exit link set on the Reward node, and the hub then applies the new node's name
    // like that of any other move.
    hub->ExitCurrentNodeWithExitEvent();
    EXPECT_EQ(graph->ActiveNode()->Name(), "Home/Home/Show");
    EXPECT_EQ(Pod<home::HomePod>().homeState.Value(), home::HomeState::Home);
}

TEST_F(HomeGraphStateControllerTest, StopsFollowingTheGraphWhenDestroyed) {
    StartHub();
    EXPECT_EQ(&HomeGraphStateController::Instance(), hub);
    Go("Home/Mood/Show");
    hub->Destroy();
    // Gives the destruction a frame to take effect before the graph moves again.
    runtime.Step();
    graph->GetGraph().AddNode("Home/Quiz/Show");
    // Moves the graph directly, as Go would call the destroyed hub. The pod must keep Mood, the
    // last state set while the hub was alive.
    graph->GoToNodeByName("Home/Quiz/Show");
    EXPECT_EQ(Pod<home::HomePod>().homeState.Value(), home::HomeState::Mood);
}

// Every member name of every rule's enumeration, as the state word of a node, sets that member.
TEST_F(HomeGraphStateControllerTest, EveryMemberWordOfEveryRuleSetsItsPod) {
    StartHub();
    // One rule's panel name, its words, and a reader that gives the pod's current state as a
    // number, so enumerations of different types fit in one table.
    struct RuleCase {
        std::string panel;
        std::vector<std::string> words; // in value order
        std::function<int()> state;
    };
    const std::vector<RuleCase> cases = {
        {"Home", Words(home::HOME_STATE_NAMES),
         [this] { return int(Pod<home::HomePod>().homeState.Value()); }},
        {"DiaryMood", Words(diary::DIARY_MOOD_STATE_NAMES),
         [this] { return int(Pod<diary::DiaryMoodPanelPod>().CurrentDiaryMoodState.Value()); }},
        {"SOS", Words(help::SOS_PANEL_STATE_NAMES),
         [this] { return int(Pod<help::SOSPanelPod>().CurrentSOSPanelState.Value()); }},
        {"Profile", Words(accounts::PROFILE_PANEL_STATE_NAMES),
         [this] { return int(Pod<accounts::ProfilePanelPod>().CurrentProfilePanelState.Value()); }},
        {"FillPanel", Words(help::FILL_DATA_PANEL_STATE_NAMES),
         [this] { return int(Pod<help::FillDataPod>().CurrentFillPanelState.Value()); }},
        {"Stats", Words(diary::STATS_PANEL_STATE_NAMES),
         [this] { return int(Pod<diary::StatsPanelPod>().CurrentStatePanelState.Value()); }},
        {"Settings", Words(accounts::SETTINGS_STATE_NAMES),
         [this] { return int(Pod<accounts::SettingsPanelPod>().CurrentSettingsState.Value()); }},
        {"Reward", Words(points::REWARD_PANEL_STATE_NAMES),
         [this] { return int(Pod<points::RewardPanelPod>().CurrentRewardPanelState.Value()); }},
        {"Quiz", Words(quiz::QUIZ_PANEL_STATE_NAMES),
         [this] { return int(Pod<quiz::QuizPanelPod>().CurrentQuizPanelState.Value()); }},
        {"Advice", Words(help::ADVICE_PANEL_STATE_NAMES),
         [this] { return int(Pod<help::AdvicePanelPod>().CurrentAdvicePanelState.Value()); }},
        {"AdviceEnter", Words(help::ADVICE_ENTER_STATE_NAMES),
         [this] { return int(Pod<help::AdvicePanelPod>().CurrentAdviceEnterState.Value()); }},
        {"History", Words(points::HISTORY_PANEL_STATE_NAMES),
         [this] { return int(Pod<points::HistoryPanelPod>().CurrentHistoryPanelState.Value()); }},
    };
    // Expected member counts in the order of the cases. Words takes its list from the name table,
    // so without these a member dropped from a table would shorten the loop unnoticed; a change to
    // an enumeration has to be made here too.
    const std::vector<std::size_t> sizes{11, 4, 7, 3, 3, 10, 3, 4, 15, 5, 2, 3};
    ASSERT_EQ(cases.size(), sizes.size());
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const RuleCase& rule = cases[c];
        ASSERT_EQ(rule.words.size(), sizes[c]) << rule.panel;
        // Value 1 first and value 0 last, so every step is a change that the pod must show.
        for (std::size_t step = 1; step <= rule.words.size(); ++step) {
            // The remainder brings 0 round to the end: with 3 words the steps 1, 2 and 3 give the
            // values 1, 2 and 0.
            const std::size_t value = step % rule.words.size();
            Go(rule.panel + "/" + rule.words[value] + "/Show");
            // Comparing with the position holds because the words are in value order, starting
            // from 0.
            EXPECT_EQ(rule.state(), static_cast<int>(value)) << rule.panel << "/" << rule.words[value];
        }
    }
    // HistoryPanelState starts at Close, its last member.
    EXPECT_EQ(points::HistoryPanelPod().CurrentHistoryPanelState.Value(), points::HistoryPanelState::Close);
}

} // namespace

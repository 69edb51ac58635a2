// The quiz section's state follows the navigation graph's node words, through the home scene's
// hub and its rules.

#include "tests/quiz/QuizScreenFixture.h"

namespace quiz::testing {
namespace {

class QuizGraphRuleTest : public QuizScreenFixture {
protected:
    QuizPanelPod& PanelPod() { return foundation::PodProvider::Instance().Get<QuizPanelPod>(); }
};

TEST_F(QuizGraphRuleTest, EachMemberNameSelectsItsScreenAndNoOtherWordDoes) {
    const std::pair<const char*, QuizPanelState> members[] = {
        {"Close", QuizPanelState::Close},
        {"QuizTopicPanel", QuizPanelState::QuizTopicPanel},
        {"QuizSituationsPanel", QuizPanelState::QuizSituationsPanel},
        {"QuizChatPanel", QuizPanelState::QuizChatPanel},
        {"QuizResultPanel", QuizPanelState::QuizResultPanel},
        {"QuizFormCategoryPanel", QuizPanelState::QuizFormCategoryPanel},
        {"QuizFormListPanel", QuizPanelState::QuizFormListPanel},
        {"QuizFormQuestionPanel", QuizPanelState::QuizFormQuestionPanel},
        {"QuizFormResultPanel", QuizPanelState::QuizFormResultPanel},
        {"QuizFormResultPanelFromList", QuizPanelState::QuizFormResultPanelFromList},
        {"QuizFormResultPanelFromCategory", QuizPanelState::QuizFormResultPanelFromCategory},
        {"QuizFormCategoryResultPanel", QuizPanelState::QuizFormCategoryResultPanel},
        {"QuizTestListPanel", QuizPanelState::QuizTestListPanel},
        {"QuizTestQuestionPanel", QuizPanelState::QuizTestQuestionPanel},
        {"QuizTestResultPanel", QuizPanelState::QuizTestResultPanel},
    };
    for (size_t i = 0; i < std::size(members); ++i) {
        EXPECT_EQ(static_cast<int>(members[i].second), static_cast<int>(i));
        EXPECT_EQ(QUIZ_PANEL_STATE_NAMES.Of(members[i].second), std::string(members[i].first));
    }

    uid = SignedInUser("graph@example.com");
    auto load = runtime.Scenes().LoadSceneAsync(SCENE);
    PumpUntil([&] { return load->IsDone(); });
    runtime.Step(2);
    // Before any quiz node, a subscriber hears Close at once.
    std::vector<QuizPanelState> heard;
    auto listening = PanelPod().CurrentQuizPanelState.AsObservable().Subscribe([&](QuizPanelState state) { heard.push_back(state); });
    EXPECT_EQ(heard, std::vector<QuizPanelState>{QuizPanelState::Close});

    auto& hub = foundation::HomeGraphStateController::Instance();
    for (const auto& [word, state] : members) {
        // The hub hands the rule the second part of any node name; the graph need not know it.
        hub.CheckGraphNameAndSetState("Quiz", word);
        EXPECT_EQ(PanelPod().CurrentQuizPanelState.Value(), state) << word;
        hub.CheckGraphNameAndSetState("Quiz", std::string(word) + "x");
        hub.CheckGraphNameAndSetState("Quiz", "quizformlistpanel");
        hub.CheckGraphNameAndSetState("Reward", "QuizTopicPanel");
        EXPECT_EQ(PanelPod().CurrentQuizPanelState.Value(), state) << "after words that name no member, or another panel";
    }
    heard.clear();
    // A graph node with parts after the word; entering the current screen again notifies nobody.
    graph->GetGraph().AddNode("Quiz/QuizResultPanel/Open/FromRobot");
    graph->GoToNodeByName("Quiz/QuizResultPanel/Open/FromRobot");
    graph->GoToNodeByName("Quiz/QuizResultPanel/Open/FromRobot");
    EXPECT_EQ(heard, std::vector<QuizPanelState>{QuizPanelState::QuizResultPanel});
    graph->GoToNodeByName(QuizSectionBuilder::CLOSE_NODE);
    EXPECT_EQ(PanelPod().CurrentQuizPanelState.Value(), QuizPanelState::Close);
    listening.Dispose();
}

} // namespace
} // namespace quiz::testing

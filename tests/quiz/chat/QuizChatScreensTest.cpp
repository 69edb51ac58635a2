// The chat quizzes in the quiz section against the embedded backend: the category marks, a whole
// category played as a chat and saved per situation, the seeded choice order, resuming, leaving
// in the middle, and the points once per category. Pictures land in shots/quiz/.

#include "tests/quiz/QuizScreenFixture.h"

#include "foundation/dates/DeviceClock.h"
#include "quiz/chat/QuizAnswerView.h"
#include "quiz/chat/QuizChatBotView.h"
#include "quiz/chat/QuizChatPanelView.h"
#include "quiz/chat/QuizChatScreen.h"
#include "quiz/chat/QuizChioceView.h"
#include "quiz/chat/QuizChoiceCellView.h"
#include "quiz/chat/QuizChoiceRandom.h"
#include "quiz/chatresult/QuizChatResultScreen.h"
#include "quiz/chatresult/QuizResultPanelView.h"
#include "quiz/situation/QuizSituationRepository.h"
#include "quiz/situation/QuizSituationsPod.h"
#include "quiz/situations/QuizSituationCategoryCellView.h"
#include "quiz/situations/QuizSituationCategoryPanelView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quiz::testing {
namespace {

using platform::backend::Value;

// Drives the chat quiz through its buttons and checks three things side by side: the bubbles on
// screen, the pod's running score and the saves in the embedded store. An answer changes the first
// two at once, while the store follows when the next button is pressed, so many checks compare the
// state before and after that press. A save names the situation to resume at and the score so far.
// The helpers read the live objects, and Choose lets the screens settle after its tap, so the
// following check sees the reply and the next question.
constexpr const char* FRIENDS = "s1_friends";
constexpr const char* PRESSURE = "s2_pressure_home";
// The two situations of the friends category in the order they are played; the chat's header tells
// which one is open.
constexpr const char* SECRET_TITLE = "เพื่อนสนิทเล่าความลับ";
constexpr const char* GROUPCHAT_TITLE = "ถูกล้อในกลุ่มแชต";

class QuizChatScreensTest : public QuizScreenFixture {
protected:
    QuizSituationsPod& Situations() { return foundation::PodProvider::Instance().Get<QuizSituationsPod>(); }
    QuizPanelPod& PanelPod() { return foundation::PodProvider::Instance().Get<QuizPanelPod>(); }
    QuizChatPanelView& Chat() { return *panel->quizChatPanelView.Get(); }
    QuizResultPanelView& Result() { return *panel->quizResultPanelView.Get(); }
    std::vector<platform::backend::DocumentSnapshot> Saves() { return embedded->Store().List("users/" + uid + "/userQuizChats"); }
    // Counts award documents, so a second award for the same category would show as 2.
    int Awards() { return static_cast<int>(embedded->Store().List("users/" + uid + "/userRewardPoints").size()); }

    // ASSERT macros return from the function they stand in without a value, so the helpers that
    // use them are void.
    void OpenCategories() {
        Open();
        ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_CHAT_BUTTON));
        ASSERT_EQ(Node(), "Quiz/QuizSituationsPanel/Open");
    }
    QuizSituationCategoryCellView* Cell(const std::string& category) {
        // The category id is part of the button's name, and the cell sits on the button's parent.
        // Cells that are not active in the scene are passed over, so nullptr means the category is
        // not listed.
        for (auto* button : platform::ui::UIRegistry::FindButtons("Quiz", QuizSituationCategoryCellView::BUTTON_PREFIX + category)) {
            auto* cell = button->GetSceneObject().Parent()->GetComponent<QuizSituationCategoryCellView>();
            if (cell && cell->GetSceneObject().ActiveInHierarchy()) return cell;
        }
        return nullptr;
    }
    // The cell's mark word, "" when it shows none.
    std::string Mark(const std::string& category) {
        auto* cell = Cell(category);
        // A missing cell reads the same as an unmarked one, so check Cell first where the
        // difference matters.
        if (!cell || !cell->status_image->ActiveSelf()) return "";
        return TextOf(cell->resultAndResumeButton);
    }
    void Write(const std::string& category, const std::string& situation, int point, bool done) {
        // Goes through the pod's repository without playing the chat. A category screen already
        // open has to be opened again before its marks are checked.
        auto save = std::make_shared<UserQuizChatBean>(foundation::DeviceClock::Now(), point, situation, category, done);
        PumpResult(Situations().Repository().SaveUserQuizChatSave(save));
    }
    template <class Stream> void PumpResult(Stream stream) {
        bool done = false;
        // An error ends the wait just as a value does, so this tells that the stream has answered,
        // not that it succeeded.
        stream.Subscribe([&](const auto&) { done = true; }, [&](std::exception_ptr) { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }

    // The bubbles in the chat, in order, each as its kind and its words.
    std::vector<std::string> Bubbles() {
        std::vector<std::string> seen;
        // The order is that of the children under cellParent. A robot bubble whose chatBotObject
        // is still off is reported as "typing", which lets a test tell a pending reply from a
        // finished one.
        for (const auto& child : Chat().cellParent->GetSceneObject().Children()) {
            if (!child->ActiveSelf()) continue;
            if (auto* bot = child->GetComponent<QuizChatBotView>()) {
                seen.push_back((bot->chatBotObject->ActiveSelf() ? "robot: " : "typing: ") + TextOf(bot->messageText));
            } else if (auto* answer = child->GetComponent<QuizAnswerView>()) {
                seen.push_back("user: " + TextOf(answer->answerText));
            } else if (auto* group = child->GetComponent<QuizChioceView>()) {
                seen.push_back("choices: " + std::to_string(group->cellParent->Children().size()));
            }
        }
        return seen;
    }
    // The choice positions in the order they appeared.
    std::vector<std::string> ChoiceOrder() {
        std::vector<std::string> order;
        for (const auto& child : Chat().cellParent->GetSceneObject().Children()) {
            auto* group = child->GetComponent<QuizChioceView>();
            if (!group) continue;
            // The button's name carries the choice's position in the question's data, while the
            // child order is the order on screen; together they show the shuffle.
            for (const auto& cell : group->cellParent->Children()) order.push_back(cell->GetComponent<QuizChoiceCellView>()->choiceButton->Name());
        }
        return order;
    }
    // The position is the one in the question's data, not the place on screen, so the scores a
    // test expects do not depend on the seed.
    bool Choose(int position) { return Press(std::string(QuizChoiceCellView::BUTTON_PREFIX) + std::to_string(position)); }
    bool NextEnabled() { return Chat().nextButton->IsTappable(); }
    // A reference to the pod's current question, which moves on with each answer; copy it to
    // compare with it later.
    const QuizChatBean& Question() { return Situations().CurrentQuizChatData; }
    // Answers every question of the situation on screen with the choice at that position.
    void PlaySituation(int position) {
        // Expects the situation to stand at its first question. The next button is checked at the
        // end because it opens up after the last reply.
        const size_t questions = Situations().QuizChatDataList.size();
        for (size_t i = 0; i < questions; ++i) ASSERT_TRUE(Choose(position)) << "question " << i + 1;
        ASSERT_TRUE(NextEnabled());
    }
};

TEST_F(QuizChatScreensTest, TheCategoriesShowNoMarkAStartedOneToContinueAndAFinishedOneToSeeItsResult) {
    OpenCategories();
    EXPECT_NE(Cell(FRIENDS), nullptr);
    EXPECT_NE(Cell(PRESSURE), nullptr);
    EXPECT_EQ(Cell("s3_retired"), nullptr) << "an inactive category is not listed";
    EXPECT_EQ(Mark(FRIENDS), "");
    EXPECT_EQ(Mark(PRESSURE), "");

    // One unfinished and one finished save, to bring out both marks.
    Write(FRIENDS, "groupchat", 7, false);
    Write(PRESSURE, "quarrel", 12, true);
    // Closing and reopening the panel makes it show the saves just written.
    Go("Quiz/Close/Hide");
    Go("Quiz/QuizSituationsPanel/Open");
    EXPECT_EQ(Mark(FRIENDS), "ทำต่อ");
    EXPECT_EQ(Mark(PRESSURE), "ดูผลลัพธ์");
    Shot("quiz_chat_categories");

    // A finished one opens its result and writes nothing.
    ASSERT_TRUE(Press(std::string(QuizSituationCategoryCellView::BUTTON_PREFIX) + PRESSURE));
    EXPECT_EQ(Node(), "Quiz/QuizResultPanel/Open");
    EXPECT_EQ(TextOf(Result().scoretext), "12");
    EXPECT_EQ(Saves().size(), 2u);
}

TEST_F(QuizChatScreensTest, AWholeCategoryIsPlayedAsAChatSavedPerSituationAndFinishedWithItsResultAndPointsOnce) {
    QuizChoiceRandom::Seed(1);
    OpenCategories();
    ASSERT_TRUE(Press(std::string(QuizSituationCategoryCellView::BUTTON_PREFIX) + FRIENDS));
    EXPECT_EQ(Node(), "Quiz/QuizChatPanel/Open");
    // The save exists before any answer, with an empty situation until the first one is completed.
    ASSERT_EQ(Saves().size(), 1u) << "the first tap writes a new save";
    EXPECT_EQ(Saves()[0].Get("currentSituation"), Value(""));
    EXPECT_EQ(TextOf(Chat().headerText), SECRET_TITLE);
    EXPECT_EQ(PanelPod().CurrentChatState.Value(), QuizChatState::Choice);
    // A copy, because the choice below replaces the current question.
    const QuizChatBean first = Question();
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"robot: " + first.questionText, "choices: 3"}));
    EXPECT_FALSE(NextEnabled());
    Shot("quiz_chat_choices");

    ASSERT_TRUE(Choose(2));
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"robot: " + first.questionText, "user: " + first.choices[2].choiceText,
                                                   "robot: " + first.choices[2].answerText, "robot: " + Question().questionText,
                                                   "choices: 3"}))
        << "the group goes with the tap; the reply and the next question follow";
    // The running score is held in the pod here; the store still says 0 until the next button is
    // pressed.
    EXPECT_EQ(Situations().CurrentUserQuizChatBean->currentPoint, first.choices[2].score);
    ASSERT_TRUE(Choose(0));
    ASSERT_TRUE(Choose(0));
    EXPECT_TRUE(NextEnabled()) << "after the last reply";
    EXPECT_EQ(Saves()[0].Get("currentPoint"), Value(0)) << "nothing written before the next button";
    Shot("quiz_chat_situation_done");

    ASSERT_TRUE(Press(QuizChatScreen::NEXT_BUTTON));
    auto saves = Saves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].Get("currentSituation"), Value("groupchat"));
    // Position 2 scored 1 on the first question and position 0 scored 3 on each of the other two,
    // 7 in all. The situation saved beside it is already the one to come.
    EXPECT_EQ(saves[0].Get("currentPoint"), Value(1 + 3 + 3));
    EXPECT_EQ(TextOf(Chat().headerText), GROUPCHAT_TITLE);
    EXPECT_EQ(Bubbles().front(), "robot: " + Question().questionText) << "the old bubbles are cleared";

    PlaySituation(0);
    ASSERT_TRUE(Press(QuizChatScreen::NEXT_BUTTON));
    EXPECT_EQ(Node(), "Quiz/QuizResultPanel/Open");
    saves = Saves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].Get("isDone"), Value(true));
    // The 7 points carried over plus 9 from the second situation.
    EXPECT_EQ(saves[0].Get("currentPoint"), Value(16));
    EXPECT_EQ(TextOf(Result().scoretext), "16");
    EXPECT_EQ(TextOf(Result().headerText), "เพื่อนที่ไว้ใจได้");
    EXPECT_EQ(Awards(), 1);
    EXPECT_EQ(Events("quiz_finish").back().back(), "is_finish=true");

    // Seen again from the list, and played again: a new save; the second finish earns nothing more.
    Go("Quiz/QuizSituationsPanel/Open");
    ASSERT_TRUE(Press(std::string(QuizSituationCategoryCellView::BUTTON_PREFIX) + FRIENDS));
    EXPECT_EQ(Node(), "Quiz/QuizResultPanel/Open");
    ASSERT_TRUE(Press(QuizResultPanelView::PLAY_AGAIN_BUTTON));
    ASSERT_TRUE(PressDialog(L("quiz_chat_result_reset_confirm_button_text")));
    EXPECT_EQ(Node(), "Quiz/QuizChatPanel/Open");
    // Playing again adds a save beside the finished one instead of overwriting it.
    EXPECT_EQ(Saves().size(), 2u);
    EXPECT_EQ(TextOf(Chat().headerText), SECRET_TITLE) << "again from the first situation";
    PlaySituation(1);
    ASSERT_TRUE(Press(QuizChatScreen::NEXT_BUTTON));
    PlaySituation(1);
    ASSERT_TRUE(Press(QuizChatScreen::NEXT_BUTTON));
    EXPECT_EQ(Node(), "Quiz/QuizResultPanel/Open");
    // Position 1 adds up to 0 over both situations, which also brings a different result header
    // than 16 did.
    EXPECT_EQ(TextOf(Result().scoretext), "0");
    EXPECT_EQ(TextOf(Result().headerText), "ลองเริ่มจากการฟัง");
    EXPECT_EQ(Awards(), 1);
}

TEST_F(QuizChatScreensTest, TheChoicesComeInTheSeededOrder) {
    auto orderWith = [&](uint32_t seed) {
        // Seeding comes before the category is opened, since the choices are laid out on opening.
        // No question is answered between calls, so the same three choices are compared each time.
        QuizChoiceRandom::Seed(seed);
        Go("Quiz/QuizSituationsPanel/Open");
        EXPECT_TRUE(Press(std::string(QuizSituationCategoryCellView::BUTTON_PREFIX) + FRIENDS));
        return ChoiceOrder();
    };
    OpenCategories();
    const auto first = orderWith(5);
    ASSERT_EQ(first.size(), 3u);
    // Sorting a copy shows that the shuffle keeps each choice exactly once, whatever order the
    // seed gave.
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"QuizChoice_0", "QuizChoice_1", "QuizChoice_2"}));
    EXPECT_EQ(orderWith(5), first);
    bool another = false;
    // Three choices have just 6 orders, so a single other seed could match by chance; up to ten
    // are tried, stopping at the first that differs.
    for (uint32_t seed = 6; seed < 16 && !another; ++seed) another = orderWith(seed) != first;
    EXPECT_TRUE(another) << "the seed decides the order";
}

TEST_F(QuizChatScreensTest, LeavingMidChatEndsEveryWaitAndComingBackResumesAtTheSavedSituation) {
    QuizChoiceRandom::Seed(3);
    OpenCategories();
    ASSERT_TRUE(Press(std::string(QuizSituationCategoryCellView::BUTTON_PREFIX) + FRIENDS));
    PlaySituation(0);
    ASSERT_TRUE(Press(QuizChatScreen::NEXT_BUTTON));
    // One answer into the second situation, so that there is unsaved progress to lose.
    ASSERT_TRUE(Choose(0));
    const std::string stored = Saves()[0].Get("currentSituation").AsString();

    // A tap, and out before the answer's half second: no reply, no bubble, no write after.
    Settle();
    ASSERT_EQ(PanelPod().CurrentChatState.Value(), QuizChatState::Choice);
    // Tap is used directly because Choose would settle and let the answer's wait run out; a single
    // frame leaves it pending when the exit is pressed.
    for (auto* button : platform::ui::UIRegistry::FindButtons("Quiz", "QuizChoice_0")) Tap(button);
    runtime.Step();
    ASSERT_TRUE(Press(QuizChatScreen::EXIT_BUTTON));
    EXPECT_EQ(Node(), "Quiz/QuizSituationsPanel/Open");
    // Far longer than the half second, so a wait that outlived the chat would show itself in the
    // checks below.
    runtime.AdvanceMillis(5000);
    runtime.PumpUntilIdle();
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_EQ(PanelPod().CurrentChatState.Value(), QuizChatState::Default);
    auto saves = Saves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].Get("currentSituation").AsString(), stored);
    // Three answers of 3 points from the first situation; the points gained in the second are not
    // in the save.
    EXPECT_EQ(saves[0].Get("currentPoint"), Value(9));
    EXPECT_EQ(Events("quiz_finish").back().back(), "is_finish=false");

    // Back in: situation 2 from its first question with the score saved when situation 1 was left.
    EXPECT_EQ(Mark(FRIENDS), "ทำต่อ");
    ASSERT_TRUE(Press(std::string(QuizSituationCategoryCellView::BUTTON_PREFIX) + FRIENDS));
    EXPECT_EQ(TextOf(Chat().headerText), GROUPCHAT_TITLE);
    // The second situation had been partly answered, yet it starts over: saves mark situations,
    // not questions.
    EXPECT_EQ(Situations().CurrentQuizChatIndex, 0);
    EXPECT_EQ(Situations().CurrentUserQuizChatBean->currentPoint, 9);
    EXPECT_EQ(Bubbles().front(), "robot: " + Question().questionText);
    EXPECT_EQ(Saves().size(), 1u) << "resuming writes nothing";
}

} // namespace
} // namespace quiz::testing

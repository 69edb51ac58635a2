// The test screens driven as a person drives them: the list with its status words, a test
// answered to its result with the advice pop-up and the points, resumed where it was left, left
// with and without its answers (also through a failed write and its retry), and taken again.
// Pictures land in shots/quiz/.

#include "tests/quiz/testscreens/QuizTestScreenFixture.h"

#include "foundation/dates/DeviceClock.h"

namespace quiz::testing {
namespace {

using platform::backend::Value;

class QuizTestScreensTest : public QuizTestScreenFixture {
protected:
    // Writes straight to the store under the given id, without going through the repository. An
    // attempt already stored under that id is replaced.
    void StoreAttempt(const std::string& id, const std::string& test, bool isDone, std::vector<int32_t> choices, int32_t point = 0) {
        UserQuizTestBean save(foundation::DeviceClock::Now(), point, test, isDone, std::move(choices));
        embedded->Store().Set(SavesPath() + "/" + id, save.ToMap());
    }
    std::vector<int32_t> StoredChoices(const platform::backend::DocumentSnapshot& document) {
        std::vector<int32_t> choices;
        for (const Value& choice : document.Get("choiceIDs").AsArray()) choices.push_back(static_cast<int32_t>(choice.AsInt()));
        return choices;
    }
    // One document stands for one award, so the count shows whether a test was paid more than
    // once.
    int Awards() { return static_cast<int>(embedded->Store().List("users/" + uid + "/userRewardPoints").size()); }
};

TEST_F(QuizTestScreensTest, TheListShowsEachTestsStateAndANeverStartedTestGetsOneAttempt) {
    Open();
    // Both attempts have to be stored before the list is opened below, as the badges come from the
    // attempts read then. The third test is left without one on purpose.
    StoreAttempt("help", "t2_asking_help", false, {0, -1, 1});
    StoreAttempt("online", "t3_online_safety", true, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 18);
    ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_TEST_BUTTON));
    EXPECT_EQ(Badge(MONEY_TITLE), "") << "not started";
    EXPECT_EQ(Badge(HELP_TITLE), "ทำต่อ");
    EXPECT_EQ(Badge(ONLINE_TITLE), "ดูผลลัพธ์");
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
    Shot("quiz_tests_list");

    EnterTest(MONEY_TITLE);
    EXPECT_EQ(Node(), "Quiz/QuizTestQuestionPanel/Open");
    auto stored = StoredAttempts();
    // The two stored above plus the one that entering the test has written, before any question is
    // answered.
    ASSERT_EQ(stored.size(), 3u) << "exactly one new attempt";
    ASSERT_TRUE(TestPod().currentUserQuizTestBean);
    EXPECT_FALSE(TestPod().currentUserQuizTestBean->UID.empty());
    EXPECT_EQ(embedded->Store().Get(SavesPath() + "/" + TestPod().currentUserQuizTestBean->UID).Get("quizTestCategory"),
              Value(MONEY));

    // Back with nothing answered: no question asked, the list again, the fresh attempt has no badge.
    ASSERT_TRUE(Press(QuizTestQuestionScreen::BACK_BUTTON));
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
    EXPECT_EQ(Node(), "Quiz/QuizTestListPanel/Open");
    EXPECT_EQ(Badge(MONEY_TITLE), "");
    EXPECT_EQ(StoredAttempts().size(), 3u);
    // The hook's flag and the event's differ here: leaving with no answers gives the hook true,
    // while the event says is_finish=False. Only leaving with kept answers gives the hook false.
    EXPECT_EQ(latestTestFinish, std::vector<bool>{true});
    auto finishes = Events("quiz_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0], (std::vector<std::string>{"type=เรามีทักษะชีวิตพอแล้วหรือยัง", "category=" + std::string(MONEY_TITLE),
                                                     "quiz_topic=", "is_finish=False"}));
    int shown = 0;
    // A bool adds 0 or 1, so this counts the active cells. Inactive leftovers in the list don't
    // count.
    for (auto& cell : TestList().cells.cellList) shown += cell && cell->GetSceneObject().ActiveSelf();
    EXPECT_EQ(shown, 3) << "rebuilt, nothing of the first visit left over";
}

TEST_F(QuizTestScreensTest, ATestAnsweredToItsResultShowsTheAdviceSavesItDoneAndPaysOnce) {
    OpenList();
    EnterTest(MONEY_TITLE);
    EXPECT_EQ(TextOf(TestQuestions().headerText), "เงินในกระเป๋าของเรา");
    EXPECT_EQ(TestPercent(), "0%");
    // Eight questions give eight items: the finish button has no row of its own but comes with the
    // last question, through that item's type.
    ASSERT_EQ(TestQuestions().quizTestQuestionReuseScrollView->CellData().size(), static_cast<size_t>(MONEY_QUESTIONS));
    EXPECT_EQ(TestQuestions().quizTestQuestionReuseScrollView->CellData().back().Type, QuizTestQuestionCellType::FinishedButton);
    Shot("quiz_test_questions");

    // The advice choice of question 1 opens the advice with its header.
    ASSERT_TRUE(AnswerTest(1, 2));
    // The pop-up needs time to open, so 600 ms are run before it is checked.
    for (int i = 0; i < 3; ++i) runtime.AdvanceMillis(200);
    ASSERT_TRUE(AdviceShows());
    EXPECT_EQ(TextOf(Advice()->headerText), "ลองออมก่อนใช้");
    EXPECT_EQ(TextOf(Advice()->titleText), "แบ่งเงินออมทันทีที่ได้รับ");
    Shot("quiz_test_advice");
    ASSERT_TRUE(AcceptAdvice());
    EXPECT_FALSE(AdviceShows());
    // The info button opens it without the header; a question without advice has no info button.
    ASSERT_TRUE(Tap(CellOf(1)->infoButton.Get()));
    runtime.AdvanceMillis(500);
    EXPECT_TRUE(AdviceShows());
    EXPECT_EQ(TextOf(Advice()->headerText), "");
    ASSERT_TRUE(AcceptAdvice());
    EXPECT_FALSE(CellOf(2)->infoButton->GetSceneObject().ActiveSelf());

    ASSERT_TRUE(AnswerTest(2, 2));
    EXPECT_FALSE(AdviceShows()) << "no advice on question 2";
    // Question 2 is answered twice but counts once: 2 of 8 is 25%. Its first choice gives 2
    // points, and the advice choice of question 1 gives 0, so the total is 2.
    ASSERT_TRUE(AnswerTest(2, 0)) << "another choice moves the answer";
    EXPECT_EQ(TestPercent(), "25%");
    EXPECT_EQ(TestPod().GetQuizTestQuestionPoint(), 2);
    // An answered cell is faded to 0.3, while an open one stays at 1.
    EXPECT_FLOAT_EQ(CellOf(2)->cellCanvasGroup->Alpha(), 0.3f);

    // Finishing early moves question 3 to the top and writes nothing.
    ASSERT_TRUE(FinishTest());
    EXPECT_EQ(Node(), "Quiz/QuizTestQuestionPanel/Open");
    EXPECT_NE(CellOf(3), nullptr);
    // Index 1 is question 2, so this requires question 1 to have no active cell left above.
    EXPECT_GE(FirstTestIndex(), 1) << "the answered ones go up out of sight";
    // The attempt was stored when the test was entered and still has no choices. Until the user
    // leaves or finishes, the answers are only in the pod.
    EXPECT_TRUE(StoredChoices(StoredAttempts().at(0)).empty());

    for (int number = 3; number <= MONEY_QUESTIONS; ++number) ASSERT_TRUE(AnswerTest(number, 0)) << number;
    EXPECT_EQ(TestPercent(), "100%");
    // Not settled here, because the points pop-up arrives after the tap and PumpUntil waits for
    // it.
    ASSERT_TRUE(FinishTest(false));
    ASSERT_TRUE(PumpUntil([&] { return PopupShows(); })) << "the test points";
    for (int i = 0; i < 4; ++i) runtime.AdvanceMillis(200);
    EXPECT_EQ(Node(), "Quiz/QuizTestResultPanel/Open");
    EXPECT_EQ(TextOf(TestResult().scoreText), "14");
    EXPECT_EQ(TextOf(TestResult().headerText), "นักจัดการเงินตัวจริง");
    auto stored = StoredAttempts();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Get("isDone"), Value(true));
    EXPECT_EQ(stored[0].Get("points"), Value(14));
    // One choice for each question by position: 2 for the first and 0 for the other seven. The
    // first gives nothing and the others make up the 14 points.
    EXPECT_EQ(StoredChoices(stored[0]), (std::vector<int32_t>{2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(latestTestFinish, std::vector<bool>{true});
    // The first back is the latest event, the second its last parameter.
    EXPECT_EQ(Events("quiz_finish").back().back(), "is_finish=True");
    EXPECT_EQ(Awards(), 1);
    Shot("quiz_test_result_points");
    // The pop-up lies over the result, so it is confirmed before the buttons of the result screen
    // are used.
    ASSERT_TRUE(Press(points::RecievedPointPanelBuilder::BUTTON_CATEGORY, points::RecievedPointPanelBuilder::CONFIRM_BUTTON));
    Shot("quiz_test_result");

    // Taken again: a new attempt, the finished one as it was, the questions from the start.
    ASSERT_TRUE(Press(QuizTestResultScreen::PLAY_AGAIN_BUTTON));
    ASSERT_TRUE(PressDialog(L("quiz_test_result_reset_confirm_button_text")));
    EXPECT_EQ(Node(), "Quiz/QuizTestQuestionPanel/Open");
    EXPECT_EQ(TestPercent(), "0%");
    EXPECT_FLOAT_EQ(CellOf(1)->cellCanvasGroup->Alpha(), 1.0f) << "no answer carried over";
    ASSERT_EQ(StoredAttempts().size(), 2u);
    // Starting the test again adds an attempt but no award; the one counted here is from the
    // finished round.
    EXPECT_EQ(Awards(), 1);
    ASSERT_TRUE(Press(QuizTestQuestionScreen::BACK_BUTTON));
    // The new unfinished attempt outranks the finished one, so the list no longer offers the
    // result. With no answers in it, there is nothing to continue either.
    EXPECT_EQ(Badge(MONEY_TITLE), "") << "its newest attempt has no answers";
}

TEST_F(QuizTestScreensTest, AnAttemptResumesWhereItWasLeftAndLeavesKeepingOrDiscardingItsAnswers) {
    Open();
    // Question 1 has choice 2, question 2 is open and question 3 has choice 0. The list is shorter
    // than the test's eight questions, and those beyond its end count as open.
    StoreAttempt("kept", MONEY, false, {2, -1, 0});
    ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_TEST_BUTTON));
    EXPECT_EQ(Badge(MONEY_TITLE), "ทำต่อ");
    EnterTest(MONEY_TITLE);
    EXPECT_FALSE(AdviceShows()) << "a restored advice choice opens nothing";
    EXPECT_EQ(TestPod().CurrentQuizTestQuestionProgress.Value(), 2);
    // The attempt was stored with 0 points, so this total is worked out again from the restored
    // choices: 0 for question 1 and 2 for question 3.
    EXPECT_EQ(TestPod().GetQuizTestQuestionPoint(), 0 + 2);
    EXPECT_FALSE(TestPod().IsQuizTestQuestionIsFinish.Value());
    EXPECT_EQ(TestPercent(), "25%");
    EXPECT_FLOAT_EQ(CellOf(1)->cellCanvasGroup->Alpha(), 0.3f);
    EXPECT_FLOAT_EQ(CellOf(2)->cellCanvasGroup->Alpha(), 1.0f);
    Shot("quiz_test_resumed");

    // Exit keeping the answers: out to the topics with the open ones at -1.
    ASSERT_TRUE(AnswerTest(4, 1));
    // Exit goes out to the topics, whereas the back button used further down returns to the list
    // of tests.
    ASSERT_TRUE(Press(QuizTestQuestionScreen::EXIT_BUTTON));
    ASSERT_TRUE(PressDialog(L("quiz_test_save_yes_text")));
    EXPECT_EQ(Node(), "Quiz/QuizTopicPanel/Open");
    auto kept = embedded->Store().Get(SavesPath() + "/kept");
    // Written at the full length of eight, with -1 for each open question, although the attempt
    // was read with three entries. The points are 0 + 2 + 1.
    EXPECT_EQ(StoredChoices(kept), (std::vector<int32_t>{2, -1, 0, 1, -1, -1, -1, -1}));
    EXPECT_EQ(kept.Get("isDone"), Value(false));
    EXPECT_EQ(kept.Get("points"), Value(3));
    // False tells the hook that answers were kept for later, and the stop is counted once.
    EXPECT_EQ(latestTestFinish, std::vector<bool>{false});
    EXPECT_EQ(testResumeStops, 1);

    // Back without keeping them: the same attempt, emptied.
    ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_TEST_BUTTON));
    EnterTest(MONEY_TITLE);
    EXPECT_EQ(TestPod().CurrentQuizTestQuestionProgress.Value(), 3);
    ASSERT_TRUE(Press(QuizTestQuestionScreen::BACK_BUTTON));
    ASSERT_TRUE(PressDialog(L("quiz_test_save_no_text")));
    EXPECT_EQ(Node(), "Quiz/QuizTestListPanel/Open");
    // Declining drops all the answers, including the three that an earlier visit had saved. The
    // document itself stays, so the next visit uses the same attempt.
    EXPECT_TRUE(StoredChoices(embedded->Store().Get(SavesPath() + "/kept")).empty());
    EXPECT_EQ(StoredAttempts().size(), 1u);
    EXPECT_EQ(Badge(MONEY_TITLE), "");
}

TEST_F(QuizTestScreensTest, AFailedLeavingWriteRetriedStillLeavesTheWayTheUserChose) {
    struct Case {
        const char* answer;
        std::vector<int32_t> stored;
    };
    // Each way of leaving with the choices it must store: yes keeps choice 1 of question 1 and
    // pads the rest with -1, no stores an empty list.
    const Case cases[] = {{"quiz_test_save_yes_text", {1, -1, -1, -1, -1, -1, -1, -1}}, {"quiz_test_save_no_text", {}}};
    Open();
    for (const Case& c : cases) {
        // The same id is used in both rounds, so this also clears what the first round stored. The
        // first round ends on the list, and Go brings the second one back to the topics.
        StoreAttempt("left", MONEY, false, {});
        Go(QuizSectionBuilder::OPEN_NODE);
        ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_TEST_BUTTON));
        EnterTest(MONEY_TITLE);
        ASSERT_TRUE(AnswerTest(1, 1));
        // Signed out only now, after the attempt was read and the test entered, so that just the
        // write on leaving fails.
        App().Auth().SignOut();
        ASSERT_TRUE(Press(QuizTestQuestionScreen::BACK_BUTTON));
        ASSERT_TRUE(PressDialog(L(c.answer)));
        // One dialog is left: the question about saving has closed and the error has taken its
        // place. The loading overlay must be down as well, or it would still count as shown below.
        ASSERT_EQ(DialogProbe::Dialogs(runtime).size(), 1u) << c.answer;
        EXPECT_EQ(Node(), "Quiz/QuizTestQuestionPanel/Open") << "the screen stays until the write is done";
        EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);

        // Waits until the sign-in is done, since a retry pressed earlier would fail in the same
        // way.
        App().Auth().SignInWithEmailAndPassword("quiz-user@example.com", PASSWORD).Wait();
        ASSERT_TRUE(PressDialog(L("error_retry")));
        // The retry asks nothing again: it has to remember both the answer about saving and where
        // the user was going.
        EXPECT_EQ(Node(), "Quiz/QuizTestListPanel/Open") << c.answer << ": the retry still leaves";
        EXPECT_EQ(StoredChoices(embedded->Store().Get(SavesPath() + "/left")), c.stored) << c.answer;
    }
}

TEST_F(QuizTestScreensTest, TheFinishWritesNoDoneAttemptWhileAQuestionIsUnanswered) {
    OpenList();
    EnterTest(MONEY_TITLE);
    // Stops before the last question, so 1 to 7 are answered and 8 stays open.
    for (int number = 1; number < MONEY_QUESTIONS; ++number) ASSERT_TRUE(AnswerTest(number, 0));
    // A stray answer that belongs to no question makes the count look complete.
    TestPod().AddScore(99, 0, 2);
    // The flag goes by the number of entries: seven real ones and the stray one make 8 of 8. The
    // finish therefore can't rely on it alone and has to look at the questions themselves.
    ASSERT_TRUE(TestPod().IsQuizTestQuestionIsFinish.Value());
    // The button is tapped, but the checks below show that the screen stays, the attempt isn't
    // marked done and no finish event is sent.
    ASSERT_TRUE(FinishTest());
    EXPECT_EQ(Node(), "Quiz/QuizTestQuestionPanel/Open");
    EXPECT_EQ(StoredAttempts().at(0).Get("isDone"), Value(false));
    EXPECT_TRUE(Events("quiz_finish").empty());
    EXPECT_NE(CellOf(MONEY_QUESTIONS), nullptr) << "the open question is brought up";
}

TEST_F(QuizTestScreensTest, AFailedAttemptsReadIsRetriedForTheSameTestsWithoutLeavingTheOverlay) {
    Open();
    StoreAttempt("help", "t2_asking_help", false, {1});
    // Signed out before the list is opened, so the read of the attempts fails. The attempt itself
    // is already in the store, ready for the retry to find.
    App().Auth().SignOut();
    ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_TEST_BUTTON));
    ASSERT_EQ(DialogProbe::Dialogs(runtime).size(), 1u);
    // The overlay has to be closed again after the failed read as well as after the retry; a count
    // left above 0 would mean that it still shows.
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
    EXPECT_EQ(TestCell(HELP_TITLE), nullptr) << "empty until the retry succeeds";
    // The same user signs in again, because the attempts are stored under that user's uid.
    App().Auth().SignInWithEmailAndPassword("quiz-user@example.com", PASSWORD).Wait();
    ASSERT_TRUE(PressDialog(L("error_retry")));
    EXPECT_EQ(Badge(HELP_TITLE), "ทำต่อ");
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
}

TEST_F(QuizTestScreensTest, AOneQuestionTestWithoutBandsFinishesToItsTotalAndAWordOfItsOwn) {
    using platform::backend::ValueArray;
    using platform::backend::ValueMap;
    // The results are an empty list, so no total finds a band and the result screen has to use its
    // own header text.
    embedded->Store().Set("quizTestCategory/t0_one", {{"id", Value(9)}, {"title", Value("ข้อเดียว")}, {"header", Value("ข้อเดียว")},
                                                      {"description", Value("")}, {"isActive", Value(true)}, {"order", Value(0)},
                                                      {"results", Value(ValueArray{})}});
    ValueArray choices;
    for (int i = 0; i < 4; ++i) {
        // The score equals the index of the choice, so the total at the end tells which choice was
        // counted.
        choices.emplace_back(ValueMap{{"choiceText", Value("ข้อ " + std::to_string(i))}, {"score", Value(i)}, {"sizeImage", Value(7)}});
    }
    embedded->Store().Set("quizTestCategory/t0_one/quizTestQuestions/q1",
                          {{"id", Value(1)}, {"isActive", Value(true)}, {"questionText", Value("คำถามเดียว")}, {"choices", Value(choices)},
                           {"order", Value(1)}, {"indexChoiceShowAdvice", Value(0)}, {"adviceDescription", Value("")},
                           {"adviceHeader", Value("")}, {"adviceTitle", Value("")}});
    OpenList();
    EnterTest("ข้อเดียว");
    const auto& items = TestQuestions().quizTestQuestionReuseScrollView->CellData();
    ASSERT_EQ(items.size(), 1u);
    // The only item is both the first and the last, and its type must be the one that carries the
    // finish button, or the test couldn't be ended.
    EXPECT_EQ(items[0].Type, QuizTestQuestionCellType::FinishedButton);
    int shown = 0;
    for (const auto& button : CellOf(1)->GetChoiceList()) shown += button->GetSceneObject().ActiveSelf();
    EXPECT_EQ(shown, 4) << "a picture size beyond the lists still draws";
    ASSERT_TRUE(AnswerTest(1, 0));
    EXPECT_FALSE(AdviceShows()) << "no advice header: no pop-up";
    // Replaces choice 0, so the result shows the 3 points of this choice.
    ASSERT_TRUE(AnswerTest(1, 3));
    ASSERT_TRUE(FinishTest());
    EXPECT_EQ(Node(), "Quiz/QuizTestResultPanel/Open");
    EXPECT_EQ(TextOf(TestResult().scoreText), "3");
    EXPECT_EQ(TextOf(TestResult().headerText), L("quiz_test_result_none_header"));
    // The last parameter of the latest event carries the status word, the same word the list shows
    // for a finished test.
    EXPECT_EQ(Events("quiz").back().back(), "status=ดูผลลัพธ์");
}

} // namespace
} // namespace quiz::testing

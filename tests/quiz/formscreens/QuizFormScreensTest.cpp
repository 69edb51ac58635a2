// The questionnaire screens driven as a person drives them: the topics, the category list with
// its progress, a form answered to its result with the points, left with and without its answers
// and resumed. Pictures land in shots/quiz/.

#include "tests/quiz/QuizScreenFixture.h"

#include "foundation/dates/DeviceClock.h"

#include <tuple>

namespace quiz::testing {
namespace {

// Drives the questionnaire screens through the shared fixture, from the topics to categories, a
// form list, the questions and the result, and checks three places after each step: the node and
// texts on screen, the saves the pod holds, and the documents in the store. The tests share the
// self-care category and its sleep form of five questions, where a choice's id is also the points
// it gives. Failure tests sign the user out, expect one error dialog, sign in again and press
// retry.
constexpr const char* SELF_CARE_TITLE = "นอนหลับและดูแลตัวเอง";
constexpr const char* SLEEP_TITLE = "การนอนหลับพักผ่อน";

class QuizFormScreensTest : public QuizScreenFixture {
protected:
    // The sleep form's questions, opened from the topics.
    void OpenSleepForm() {
        // The steps follow the order a person must take, since each press needs the screen before
        // it. The final node check stops a test from answering questions on the wrong screen.
        Open();
        ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_FORM_BUTTON));
        EnterCategory(SELF_CARE_TITLE);
        EnterForm(SLEEP_TITLE);
        ASSERT_EQ(Node(), "Quiz/QuizFormQuestionPanel/Open");
    }
    // Reads the save the pod holds in memory, not the store. Null means that the category has no
    // save or that the lookup found no entry for the form, so tests assert it is non-null before
    // reading fields.
    const PointData* SavedEntry(const std::string& form) {
        auto save = FormPod().FindSave(SELF_CARE);
        return save ? QuizFormPod::FindEntry(*save, form) : nullptr;
    }
    // The store's side of the same data: the form entries of the last save listed. Empty means
    // either no save at all or a save without entries, so a first visit to a category still gives
    // an empty result.
    std::vector<platform::backend::Value> StoredEntries() {
        auto saves = StoredSaves();
        return saves.empty() ? std::vector<platform::backend::Value>{} : saves.back().Get("points").AsArray();
    }
    std::string Percent() { return TextOf(Questions().progressText); }
};

TEST_F(QuizFormScreensTest, TheTopicsLeadToTheCategoriesAndAFirstVisitToAFormListWritesOneSave) {
    Open();
    EXPECT_EQ(Shown(), std::vector<std::string>{"QuizTopicPanel"});
    Shot("quiz_topics");
    ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_FORM_BUTTON));
    EXPECT_EQ(Node(), "Quiz/QuizFormCategoryPanel/Open");
    EXPECT_EQ(Shown(), std::vector<std::string>{"QuizFormCategoryPanel"});
    ASSERT_NE(CategoryCell(SELF_CARE_TITLE), nullptr);
    // Finished forms over the forms in the category. The sleep form finished in the next test
    // turns this 0/2 into 1/2.
    EXPECT_EQ(TextOf(CategoryCell(SELF_CARE_TITLE)->listCountText), "0/2");
    EXPECT_EQ(TextOf(CategoryCell("ความเครียดและเพื่อน")->listCountText), "0/3");
    EXPECT_EQ(Categories().cells.cellList.size(), 3u) << "the category that is off is not listed";
    Shot("quiz_categories_new");

    EnterCategory(SELF_CARE_TITLE);
    EXPECT_EQ(Node(), "Quiz/QuizFormListPanel/Open");
    EXPECT_EQ(TextOf(Forms().headerText), SELF_CARE_TITLE);
    ASSERT_NE(FormCell(SLEEP_TITLE), nullptr);
    EXPECT_FALSE(FormCell(SLEEP_TITLE)->resultImage->ActiveSelf()) << "not started: no badge";
    // Opening the form list is enough to write a save, before any form is entered.
    ASSERT_EQ(StoredSaves().size(), 1u) << "the category's first save";
    EXPECT_NE(FormPod().FindSave(SELF_CARE), nullptr) << "and the screens hold the save written";
    Shot("quiz_forms_new");

    // A second visit finds the save and writes nothing.
    ASSERT_TRUE(Press(QuizFormListScreens::LIST_BACK));
    EnterCategory(SELF_CARE_TITLE);
    EXPECT_EQ(StoredSaves().size(), 1u);
    ASSERT_TRUE(Press(QuizFormListScreens::LIST_BACK));
    ASSERT_TRUE(Press(QuizFormListScreens::CATEGORY_BACK));
    EXPECT_EQ(Node(), QuizSectionBuilder::OPEN_NODE);
    ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_CLOSE_BUTTON));
    EXPECT_EQ(State(), QuizPanelState::Close);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(QuizFormScreensTest, AFormAnsweredToItsResultSavesItFinishedAndPaysItsPointsOnce) {
    OpenSleepForm();
    EXPECT_EQ(TextOf(Questions().headerText), "การนอนของเรา");
    EXPECT_EQ(Percent(), "0%");
    EXPECT_EQ(Questions().quizFormQuestionReuseScrollView->CellData().size(), 6u) << "five questions and the finish";
    Shot("quiz_questions_new");

    ASSERT_TRUE(Answer(1, 1));
    ASSERT_TRUE(Answer(2, 3));
    // Questions count from 1 and choices from 0. Choice 2 takes the place of choice 3 on question
    // 2, so the points are 1 + 2 = 3; adding without replacing would give 6. Two of five questions
    // answered is 40%.
    ASSERT_TRUE(Answer(2, 2)) << "a second tap replaces the answer";
    EXPECT_EQ(Percent(), "40%");
    EXPECT_EQ(FormPod().GetQuizFormQuestionPoint(), 3);
    // Cells are indexed from 0 here, so index 1 is the answered question 2 and index 2 the
    // untouched question 3.
    EXPECT_FLOAT_EQ(QuestionCells()[1]->cellCanvasGroup->Alpha(), 0.3f) << "an answered question is drawn faint";
    EXPECT_FLOAT_EQ(QuestionCells()[2]->cellCanvasGroup->Alpha(), 1.0f);
    Shot("quiz_questions_answered");

    // Finishing early moves the first unanswered question to the top and saves nothing.
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Node(), "Quiz/QuizFormQuestionPanel/Open");
    // Data index 2 is question 3, the first one without an answer, as questions 1 and 2 were
    // answered above.
    EXPECT_EQ(QuestionCells().front()->dataIndex, 2);
    EXPECT_TRUE(StoredEntries().empty());

    // Gives all five questions choice 3, replacing the two earlier answers, so the sum is 5 × 3 =
    // 15 and nothing of the earlier 3 points remains.
    AnswerAll(5, 3);
    EXPECT_EQ(Percent(), "100%");
    ASSERT_TRUE(FinishWithPoints()) << "the form points";
    EXPECT_EQ(Node(), "Quiz/QuizFormResultPanel/Open");
    EXPECT_EQ(TextOf(ResultScreen().scoretext), "15");
    EXPECT_EQ(TextOf(ResultScreen().headerText), "ดูแลการนอนได้ดีมาก");
    ASSERT_NE(SavedEntry("sleep"), nullptr);
    EXPECT_TRUE(SavedEntry("sleep")->isDone);
    EXPECT_EQ(SavedEntry("sleep")->points, std::vector<int32_t>{15});
    // The pod was checked just above; these lines check that the same finished entry reached the
    // store, and only once.
    ASSERT_EQ(StoredEntries().size(), 1u);
    EXPECT_EQ(StoredEntries()[0].AsMap().at("isDone"), platform::backend::Value(true));
    EXPECT_EQ(latestFormFinish, std::vector<bool>{true});
    auto finishes = Events("quiz_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0], (std::vector<std::string>{"type=มาสำรวจตัวเองกัน", "category=" + std::string(SELF_CARE_TITLE),
                                                     "quiz_topic=" + std::string(SLEEP_TITLE), "is_finish=true"}));
    Shot("quiz_result_points");
    // The award popup lies over the result, so it is confirmed before the result's own buttons are
    // looked at.
    ASSERT_TRUE(Press(points::RecievedPointPanelBuilder::BUTTON_CATEGORY, points::RecievedPointPanelBuilder::CONFIRM_BUTTON));
    // One finished form of two: the way out only.
    EXPECT_FALSE(ResultScreen().playAgainButton->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(ResultScreen().nextButton->GetSceneObject().ActiveSelf());
    Shot("quiz_result");

    // Back on the list the form offers its result; taken from there it shows the saved score.
    ASSERT_TRUE(Press(ResultScreen().buttonQuizCategoryString, ResultScreen().buttonQuizBackNameString));
    EXPECT_EQ(Node(), "Quiz/QuizFormListPanel/Open");
    EXPECT_EQ(TextOf(FormCell(SLEEP_TITLE)->resultButtonText), "ดูผลลัพธ์");
    // The button belongs to one cell, so it is tapped directly instead of being pressed by
    // category and name, and the screens are then given time to settle.
    ASSERT_TRUE(Tap(FormCell(SLEEP_TITLE)->resaultButton.Get()));
    Settle();
    // The same result screen under a different node: coming from the list has its own node word,
    // while finishing a form leads to QuizFormResultPanel.
    EXPECT_EQ(Node(), "Quiz/QuizFormResultPanelFromList/Open");
    EXPECT_EQ(TextOf(ResultScreen().scoretext), "15");
    ASSERT_TRUE(Press(ResultScreen().buttonQuizCategoryString, ResultScreen().buttonQuizBackNameString));
    ASSERT_TRUE(Press(QuizFormListScreens::LIST_BACK));
    EXPECT_EQ(TextOf(CategoryCell(SELF_CARE_TITLE)->listCountText), "1/2");
    Shot("quiz_categories_progress");
}

TEST_F(QuizFormScreensTest, LeavingKeepingTheAnswersResumesThemAndLeavingWithoutForgetsThem) {
    OpenSleepForm();
    ASSERT_TRUE(Answer(1, 2));
    ASSERT_TRUE(Answer(3, 0));
    ASSERT_TRUE(Press(Questions().quizFormBackButton->Category(), Questions().quizFormBackButton->Name()));
    auto dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 1u);
    // The dialog appears because there are answers to lose; leaving with none skips it, as a later
    // test shows.
    EXPECT_EQ(dialogs[0].title, L("quiz_form_save_title_text"));
    Shot("quiz_leave_dialog");
    ASSERT_TRUE(PressDialog(L("quiz_form_save_yes_text")));
    EXPECT_EQ(Node(), "Quiz/QuizFormListPanel/Open");
    ASSERT_NE(SavedEntry("sleep"), nullptr);
    EXPECT_FALSE(SavedEntry("sleep")->isDone);
    // One slot for each question in order, with -1 for unanswered. Question 1 took choice 2 and
    // question 3 took choice 0, so 0 is a real answer and must not be read as empty.
    EXPECT_EQ(SavedEntry("sleep")->choiceIDs, (std::vector<int32_t>{2, -1, 0, -1, -1}));
    // Leaving with the answers kept reports the form as not finished.
    EXPECT_EQ(latestFormFinish, std::vector<bool>{false});
    EXPECT_EQ(resumeStops, 1);
    EXPECT_EQ(TextOf(FormCell(SLEEP_TITLE)->resultButtonText), "ทำต่อ");
    EXPECT_TRUE(FormCell(SLEEP_TITLE)->resultImage->ActiveSelf());
    Shot("quiz_forms_continue");

    // Resumed: the answers are back, drawn and counted.
    EnterForm(SLEEP_TITLE);
    EXPECT_EQ(Percent(), "40%");
    // The points are rebuilt from the saved choices: 2 from question 1 and 0 from question 3. The
    // percentage counts answers and not points, so the zero still makes it two of five.
    EXPECT_EQ(FormPod().GetQuizFormQuestionPoint(), 2);
    EXPECT_FLOAT_EQ(QuestionCells()[0]->cellCanvasGroup->Alpha(), 0.3f);
    EXPECT_FLOAT_EQ(QuestionCells()[1]->cellCanvasGroup->Alpha(), 1.0f);
    Shot("quiz_questions_resumed");

    // The exit, not keeping them: the topics, the save without choices but with its sums.
    ASSERT_TRUE(Press(Questions().quizFormExitButton->Category(), Questions().quizFormExitButton->Name()));
    ASSERT_TRUE(PressDialog(L("quiz_form_save_no_text")));
    EXPECT_EQ(Node(), QuizSectionBuilder::OPEN_NODE);
    // Discarding empties the choices but keeps the entry and its sum of 2, so an entry with points
    // does not mean there are answers to resume.
    EXPECT_TRUE(SavedEntry("sleep")->choiceIDs.empty());
    EXPECT_EQ(SavedEntry("sleep")->points, std::vector<int32_t>{2});
    // The first value is from the earlier leave that kept the answers. Leaving without them
    // reports true although the form was never completed.
    EXPECT_EQ(latestFormFinish, (std::vector<bool>{false, true}));
    // Still one entry: the second leave replaced the form's entry instead of adding another.
    ASSERT_EQ(StoredEntries().size(), 1u);
    EXPECT_TRUE(StoredEntries()[0].AsMap().at("choiceIDs").AsArray().empty());

    ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_FORM_BUTTON));
    EnterCategory(SELF_CARE_TITLE);
    EXPECT_FALSE(FormCell(SLEEP_TITLE)->resultImage->ActiveSelf()) << "nothing to continue";
    EnterForm(SLEEP_TITLE);
    EXPECT_EQ(Percent(), "0%");
    Shot("quiz_questions_after_discard");
}

TEST_F(QuizFormScreensTest, BackWithoutAnAnswerAsksNothingAndWritesTheFormWithoutChoices) {
    OpenSleepForm();
    // Drops the events recorded while the form was being opened, so the one counted below comes
    // from this leave.
    foundation::AnalyticsService::Instance().ClearRecentEvents();
    ASSERT_TRUE(Press(Questions().quizFormBackButton->Category(), Questions().quizFormBackButton->Name()));
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
    EXPECT_EQ(Node(), "Quiz/QuizFormListPanel/Open");
    EXPECT_EQ(Events("quiz_finish").size(), 1u);
    EXPECT_EQ(Events("quiz_finish")[0].back(), "is_finish=false");
    ASSERT_NE(SavedEntry("sleep"), nullptr);
    EXPECT_TRUE(SavedEntry("sleep")->choiceIDs.empty());
    // No answers still gives a sum, a single 0, and not an empty list.
    EXPECT_EQ(SavedEntry("sleep")->points, std::vector<int32_t>{0});
}

} // namespace
} // namespace quiz::testing

namespace quiz::testing {
namespace {

TEST_F(QuizFormScreensTest, AFailedFinishingSaveRetriedSavesTheFinishedFormAndThenPays) {
    OpenSleepForm();
    AnswerAll(5, 2);
    // Signing out after the answers are given makes only the finishing save fail; the questions
    // have already loaded.
    App().Auth().SignOut();
    ASSERT_TRUE(Finish());
    auto dialogs = DialogProbe::Dialogs(runtime);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].code, "ErrorCode:2000");
    EXPECT_EQ(Node(), "Quiz/QuizFormQuestionPanel/Open") << "the screen stays as it was";
    // The loading overlay is counted, so zero shows that the failed save released what it had
    // shown.
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
    EXPECT_TRUE(StoredEntries().empty());
    EXPECT_FALSE(PopupShows()) << "no award before the form is saved";

    auto signIn = App().Auth().SignInWithEmailAndPassword("quiz-user@example.com", PASSWORD);
    // The sign-in must be complete before retry is pressed, or the retried save would run without
    // a user again.
    signIn.Wait();
    ASSERT_TRUE(DialogProbe::Press(runtime, L("error_retry")));
    // The award popup shows only after the save has succeeded, so waiting for it also waits for
    // the retried write.
    ASSERT_TRUE(PumpUntil([&] { return PopupShows(); }));
    EXPECT_EQ(Node(), "Quiz/QuizFormResultPanel/Open");
    ASSERT_EQ(StoredEntries().size(), 1u);
    EXPECT_EQ(StoredEntries()[0].AsMap().at("isDone"), platform::backend::Value(true));
    EXPECT_EQ(latestFormFinish, (std::vector<bool>{true, true})) << "reported again with the retry";
}

} // namespace
} // namespace quiz::testing

namespace quiz::testing {
namespace {

TEST(QuizFormProgressTextTest, ThePercentageIsAWholeNumberAndNoQuestionsShowNought) {
    // Rounds to the nearest whole number: 3 of 7 is 42.86 and shows 43%, 1 of 3 is 33.3 and shows
    // 33%. Cutting off the fraction would give 42% and, for 2 of 3, 66%. The 0 of 0 case must not
    // divide by zero.
    const std::tuple<int32_t, int32_t, const char*> cases[] = {
        {3, 7, "43%"}, {0, 0, "0%"}, {0, 5, "0%"}, {5, 5, "100%"}, {1, 3, "33%"}, {2, 3, "67%"}};
    for (const auto& [progress, count, text] : cases) {
        EXPECT_EQ(QuizFormQuestionPanelView::ProgressText(progress, count), text) << progress << "/" << count;
    }
}

TEST_F(QuizFormScreensTest, SavedAnswersBelowTheCellsOnScreenCountAtOnceAndShowWhenScrolledTo) {
    Open();
    // An unfinished entry with all five questions answered; its choices 1, 0, 3, 2 and 0 add up to
    // the stored sum of 6.
    UserQuizFormBean save(foundation::DeviceClock::Now(), {PointData({6}, "sleep", {1, 0, 3, 2, 0}, false)}, SELF_CARE, false);
    // Put straight into the store before the categories are opened, so the answers checked below
    // come from reading a save and not from taps.
    embedded->Store().Set("users/" + uid + "/userQuizForm/kept", save.ToMap());
    ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_FORM_BUTTON));
    EnterCategory(SELF_CARE_TITLE);
    EnterForm(SLEEP_TITLE);
    EXPECT_LT(QuestionCells().size(), 6u) << "not every question has a cell";
    EXPECT_EQ(Percent(), "100%");
    EXPECT_EQ(FormPod().GetQuizFormQuestionPoint(), 6);
    // The form counts as completely answered at once, though some questions have no cell yet.
    // Progress must therefore come from the saved data and not from the cells drawn.
    EXPECT_TRUE(FormPod().IsQuizFormQuestionIsFinish.Value());
    // Scrolls until question 5, data index 4, is the first shown or 20 steps have passed, so a
    // list that stops short cannot loop forever.
    for (int tries = 0; tries < 20 && FirstShownIndex() < 4; ++tries) Scroll(300);
    for (auto* cell : QuestionCells()) {
        // Cells are reused while scrolling, so an inactive one may still carry an old index and is
        // passed over.
        if (cell->GetSceneObject().ActiveSelf() && cell->dataIndex == 4) {
            EXPECT_FLOAT_EQ(cell->cellCanvasGroup->Alpha(), 0.3f) << "question 5 shows its saved answer";
        }
    }
}

TEST_F(QuizFormScreensTest, AFailedCategoryLoadIsRetriedWholeAndTheOverlayGoes) {
    Open();
    App().Auth().SignOut();
    ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_FORM_BUTTON));
    ASSERT_EQ(DialogProbe::Dialogs(runtime).size(), 1u);
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
    // The failed load leaves no category cells behind, so the cell found after the retry comes
    // from the second load.
    EXPECT_EQ(CategoryCell(SELF_CARE_TITLE), nullptr);
    App().Auth().SignInWithEmailAndPassword("quiz-user@example.com", PASSWORD).Wait();
    ASSERT_TRUE(PressDialog(L("error_retry")));
    EXPECT_NE(CategoryCell(SELF_CARE_TITLE), nullptr);
    EXPECT_EQ(foundation::APILoading::Instance().ShowCount(), 0);
}

} // namespace
} // namespace quiz::testing

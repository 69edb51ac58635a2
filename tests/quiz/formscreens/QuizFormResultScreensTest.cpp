// The form result's ways on as far as the category is done, the category's radar chart, the next
// category, and taking a category again. Pictures land in shots/quiz/.

#include "tests/quiz/QuizScreenFixture.h"

#include "foundation/dates/DeviceClock.h"

namespace quiz::testing {
namespace {

using platform::backend::Value;
using platform::backend::ValueArray;

// Walks through the result screens as a user would, with taps, dialogs and real saves in the
// embedded store. Each test opens the app, stores saves where it needs an earlier state, and only
// then goes to the categories, so that the screens read those saves. From there the helpers take
// forms with one choice throughout, which makes the scores easy to work out. The checks look at
// the node reached, the buttons offered, the chart's values and the documents left behind.
constexpr const char* SELF_CARE_TITLE = "นอนหลับและดูแลตัวเอง";
constexpr const char* STRESS_TITLE = "ความเครียดและเพื่อน";
constexpr const char* SCREEN_TITLE = "ใช้โซเชียลอย่างพอดี";

class QuizFormResultScreensTest : public QuizScreenFixture {
protected:
    // A save of the category holding these finished entries (form id, group sums), written as the
    // app writes one, before the screens read it.
    void StoreSave(const std::string& category, std::vector<std::pair<std::string, std::vector<int32_t>>> entries,
                   bool isDone) {
        // Dated an hour back, so a save the app makes during the test is the newer of the two.
        UserQuizFormBean save(foundation::DeviceClock::Now() - std::chrono::hours(1), {}, category, isDone);
        for (auto& [form, sums] : entries) save.points.emplace_back(sums, form, std::vector<int32_t>{}, true);
        // The document's id comes from the category, so a second call for the same category would
        // overwrite the first. The path needs uid, which is why the tests call Open beforehand.
        embedded->Store().Set("users/" + uid + "/userQuizForm/stored-" + category, save.ToMap());
    }
    void ToCategories() {
        Go(QuizSectionBuilder::OPEN_NODE);
        // A failed ASSERT in a helper leaves only the helper; the test that called it goes on to
        // its next line.
        ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_FORM_BUTTON));
    }
    // From the categories: answers every question of a form with one choice and finishes it.
    void TakeForm(const std::string& category, const std::string& form, int questions, int choice) {
        EnterCategory(category);
        EnterForm(form);
        // The number must be the form's full question count, since a form is finished only once
        // each question has an answer.
        AnswerAll(questions, choice);
        ASSERT_TRUE(Finish());
        ASSERT_EQ(Node(), "Quiz/QuizFormResultPanel/Open");
    }
    bool Shows(const platform::runtime::Handle<platform::ui::Button>& button) {
        // An empty handle counts as not shown, and so does a button whose parent is hidden.
        return button && button->GetSceneObject().ActiveInHierarchy();
    }
    bool HasIdentity(const platform::runtime::Handle<platform::ui::Button>& button, const std::string& category,
                     const std::string& name) {
        // Category and name are what Press looks a button up by, so they tell where the button
        // will lead.
        return button->Category() == category && button->Name() == name;
    }
};

TEST_F(QuizFormResultScreensTest, TheLastFormOfATwoFormCategoryOffersPlayAgainAndPastThePassScoreTheNextCategory) {
    Open();
    // One of the two forms is finished beforehand, so the form taken below is the one that
    // completes the category.
    StoreSave(SELF_CARE, {{"sleep", {9}}}, false);
    ToCategories();
    EXPECT_EQ(TextOf(CategoryCell(SELF_CARE_TITLE)->listCountText), "1/2");
    // Five answers worth 2 each make 10. The screen shows this form's own score; the 9 stored for
    // the other form isn't added.
    TakeForm(SELF_CARE_TITLE, "นิสัยดี ๆ ในแต่ละวัน", 5, 2);
    EXPECT_EQ(TextOf(ResultScreen().scoretext), "10");
    EXPECT_EQ(TextOf(ResultScreen().headerText), "ไปได้สวย ปรับอีกนิดจะดีขึ้น") << "10 lies in the band from 8";
    EXPECT_TRUE(FormPod().FindSave(SELF_CARE)->isDone);
    EXPECT_TRUE(HasIdentity(ResultScreen().exitButton, "QuizPanel", "QuizFormExitButton"));
    EXPECT_TRUE(HasIdentity(ResultScreen().confirmButton, "QuizPanel", "QuizFormBackButton"));
    EXPECT_TRUE(Shows(ResultScreen().playAgainButton));
    // ASSERT, because the button is tapped further down.
    ASSERT_TRUE(Shows(ResultScreen().nextButton)) << "10 reaches the pass score 8";
    EXPECT_EQ(TextOf(ResultScreen().nextButtonText), "ไปต่อเรื่องความเครียดและเพื่อน");
    Shot("quiz_result_category_done");

    // Leads straight to the forms of the next category, without passing through the category list.
    ASSERT_TRUE(Tap(ResultScreen().nextButton.Get()));
    Settle();
    EXPECT_EQ(Node(), "Quiz/QuizFormListPanel/Open");
    EXPECT_EQ(TextOf(Forms().headerText), STRESS_TITLE);
    ASSERT_NE(FormCell("เมื่อเรื่องเรียนกดดัน"), nullptr);
}

TEST_F(QuizFormResultScreensTest, AFinishedCategoryOfTwoFormsOpensItsFirstResultAndOneWithoutResultShowsOnlyItsMark) {
    Open();
    // The entries are stored against the forms' order, with daily_care first, so opening the first
    // saved entry would show 4 where 12 is expected.
    StoreSave(SELF_CARE, {{"daily_care", {4}}, {"sleep", {12}}}, true);
    StoreSave(SCREEN_TIME, {{"feeds", {10}}, {"games", {3}}}, true);
    // One finished form out of three, and the save itself is unfinished, so the cell shows a count
    // and no result.
    StoreSave(STRESS, {{"stress", {5}}}, false);
    ToCategories();
    QuizFormCategoryCellView* selfCare = CategoryCell(SELF_CARE_TITLE);
    EXPECT_TRUE(Shows(selfCare->resaultButton));
    EXPECT_TRUE(selfCare->resultButtonImage->ActiveSelf());
    // The finished mark takes the place of the count.
    EXPECT_FALSE(selfCare->listCountText->GetSceneObject().ActiveSelf());
    QuizFormCategoryCellView* screen = CategoryCell(SCREEN_TITLE);
    EXPECT_FALSE(Shows(screen->resaultButton)) << "this category shows no result";
    EXPECT_TRUE(screen->resultButtonImage->ActiveSelf());
    EXPECT_EQ(TextOf(CategoryCell(STRESS_TITLE)->listCountText), "1/3");
    Shot("quiz_categories_states");

    ASSERT_TRUE(Tap(selfCare->resaultButton.Get()));
    Settle();
    // The same result screen, reached by another node, so its back button returns to the
    // categories.
    EXPECT_EQ(Node(), "Quiz/QuizFormResultPanelFromCategory/Open");
    EXPECT_EQ(FormPod().CurrentSelectQuizFormList.Value()->uid, "sleep") << "the first form by order";
    EXPECT_EQ(TextOf(ResultScreen().scoretext), "12");
    EXPECT_TRUE(Shows(ResultScreen().playAgainButton));
    EXPECT_TRUE(Shows(ResultScreen().nextButton)) << "12 reaches the pass score";
    Shot("quiz_result_from_category");
    ASSERT_TRUE(Press(ResultScreen().buttonQuizCategoryString, ResultScreen().buttonQuizBackNameString));
    EXPECT_EQ(Node(), "Quiz/QuizFormCategoryPanel/Open");
}

TEST_F(QuizFormResultScreensTest, AThreeFormCategoryLeadsToItsChartOnlyOnceFinished) {
    Open();
    ToCategories();
    // Five answers worth 1 each give 5, which falls below the chart's first range, 6 to 12.
    TakeForm(STRESS_TITLE, "เมื่อเรื่องเรียนกดดัน", 5, 1);
    EXPECT_TRUE(HasIdentity(ResultScreen().exitButton, "QuizPanel", "QuizFormExitButton"));
    // Two forms are still open, so there is neither a new round nor a next category to offer yet.
    EXPECT_FALSE(Shows(ResultScreen().playAgainButton));
    EXPECT_FALSE(Shows(ResultScreen().nextButton));
    // Back goes to the form list first and from there to the categories, where TakeForm has to
    // start.
    ASSERT_TRUE(Press(ResultScreen().buttonQuizCategoryString, ResultScreen().buttonQuizBackNameString));
    ASSERT_TRUE(Press(QuizFormListScreens::LIST_BACK));
    // Five answers worth 3 each give 15, above the maximum of 12.
    TakeForm(STRESS_TITLE, "มิตรภาพของเรา", 5, 3);
    // The other way out is tried this time. It leaves the questionnaires altogether, so the topic
    // has to be opened again before the third form.
    ASSERT_TRUE(Press(ResultScreen().buttonQuizCategoryString, ResultScreen().buttonQuizExitNameString));
    EXPECT_EQ(Node(), QuizSectionBuilder::OPEN_NODE) << "the exit leads out to the topics";
    ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_FORM_BUTTON));
    // Six answers worth 2 each. This form has two groups and fills two axes, which is how three
    // forms come to four values.
    TakeForm(STRESS_TITLE, "ใจดีกับตัวเองและกล้าขอความช่วยเหลือ", 6, 2);

    // The last form: both buttons lead to the chart; no play-again here.
    EXPECT_TRUE(HasIdentity(ResultScreen().exitButton, "General", "Unnamed"));
    EXPECT_TRUE(HasIdentity(ResultScreen().confirmButton, "General", "Unnamed"));
    EXPECT_FALSE(Shows(ResultScreen().playAgainButton));
    // Tapped directly, because the button no longer has the quiz identity that Press would look
    // for.
    ASSERT_TRUE(Tap(ResultScreen().confirmButton.Get()));
    Settle();
    EXPECT_EQ(Node(), "Quiz/QuizFormCategoryResultPanel/Open");
    EXPECT_EQ(TextOf(CategoryResult().headerText), "ภาพรวมใจของเราในช่วงนี้");
    // Four ranges, so no sum axis is added.
    const auto& data = CategoryResult().chart->chart->Data();
    EXPECT_EQ(data.categories,
              (std::vector<std::string>{"รับมือความเครียด", "มิตรภาพ", "ใจดีกับตัวเอง", "กล้าขอความช่วยเหลือ"}));
    ASSERT_EQ(data.series.size(), 1u);
    std::vector<double> values;
    for (const auto& point : data.series[0].data) values.push_back(point.value);
    ASSERT_EQ(values.size(), 4u);
    // 50 + (5 - 6) * 50 / 6 is 41.67, the same as 500 / 12.
    EXPECT_NEAR(values[0], 5 * 100.0 / 12, 1e-4) << "5 in 6 ... 12";
    EXPECT_NEAR(values[1], 125, 1e-4) << "15 in 6 ... 12";
    // 50 + (6 - 4) * 50 / 3 is 83.33, the same as 500 / 6.
    EXPECT_NEAR(values[2], 5 * 100.0 / 6, 1e-4) << "6 in 4 ... 7";
    auto& labels = CategoryResult().chart->chart->AxisLabels();
    // The first two scores lie outside their ranges on opposite sides. The third is inside and
    // leaves the colour to the renderer.
    EXPECT_EQ(labels[0].color, CategoryResult().chart->colorLessMin);
    EXPECT_EQ(labels[1].color, CategoryResult().chart->colorOverMax);
    EXPECT_FALSE(labels[2].color.has_value());
    runtime.Step(2);
    Shot("quiz_category_chart", 450, 800);
    Shot("quiz_category_chart_large");

    // Starting again: a new save, the old one kept, the category at 0/3.
    ASSERT_TRUE(Press(CategoryResult().playAgainButton->Category(), CategoryResult().playAgainButton->Name()));
    ASSERT_EQ(DialogProbe::Dialogs(runtime).size(), 1u);
    EXPECT_EQ(DialogProbe::Dialogs(runtime)[0].title, L("quiz_form_chart_result_reset_header_text"));
    Shot("quiz_category_chart_play_again");
    ASSERT_TRUE(PressDialog(L("quiz_form_chart_result_reset_confirm_button_text")));
    EXPECT_EQ(Node(), "Quiz/QuizFormCategoryPanel/Open");
    // Both saves are stored now, and the unfinished one stands for the category, so the count
    // starts from nothing.
    EXPECT_EQ(TextOf(CategoryCell(STRESS_TITLE)->listCountText), "0/3");
    auto saves = StoredSaves();
    ASSERT_EQ(saves.size(), 2u);
    int finished = 0;
    for (const auto& save : saves) finished += save.Get("isDone") == Value(true) ? 1 : 0;
    EXPECT_EQ(finished, 1) << "the finished round stays";
    Shot("quiz_categories_after_play_again");
}

TEST_F(QuizFormResultScreensTest, TheChartOfATwoRangeCategoryAddsTheSumAxis) {
    Open();
    // The sums are stored with daily_care first, while the chart must put sleep first.
    StoreSave(SELF_CARE, {{"daily_care", {13}}, {"sleep", {4}}}, true);
    ToCategories();
    // The test jumps to the chart's node without tapping a category, so the selection the screen
    // depends on is made here first.
    for (const auto& category : Result(FormPod().GetQuizFormCategoryData())) {
        if (category.uid == SELF_CARE) FormPod().SetCurrentSelectQuizCategory(category);
    }
    Go("Quiz/QuizFormCategoryResultPanel/Open");
    const auto& data = CategoryResult().chart->chart->Data();
    EXPECT_EQ(data.categories, (std::vector<std::string>{"การนอนหลับ", "การดูแลตัวเอง", "ผลรวม"}));
    ASSERT_EQ(data.series[0].data.size(), 3u);
    // Where a range starts at half its maximum, 50 + (score - min) * 50 / (max - min) comes down
    // to score * 100 / max. So 4 in 6 to 12 gives 33.3, and the sum 17 in 12 to 24 gives 70.8.
    EXPECT_NEAR(data.series[0].data[0].value, (4.0 - 0) * 100 / 12, 1e-4) << "sleep first by the forms' order";
    EXPECT_NEAR(data.series[0].data[2].value, (17.0 - 0) * 100 / 24, 1e-4) << "17 in 12 ... 24";
    runtime.Step(2);
    Shot("quiz_category_chart_sum", 450, 800);
}

TEST_F(QuizFormResultScreensTest, PlayingAgainFromASavedResultReadsTheNewSaveBeforeTheFormsShow) {
    Open();
    // Both forms are finished, so the category's list offers results to open and the result offers
    // a new round.
    StoreSave(SELF_CARE, {{"sleep", {12}}, {"daily_care", {9}}}, true);
    ToCategories();
    EnterCategory(SELF_CARE_TITLE);
    ASSERT_TRUE(Tap(FormCell("การนอนหลับพักผ่อน")->resaultButton.Get()));
    Settle();
    // Reached from the form list, the result has a node of its own, and playing again returns to
    // that list and not to the categories.
    EXPECT_EQ(Node(), "Quiz/QuizFormResultPanelFromList/Open");
    ASSERT_TRUE(Shows(ResultScreen().playAgainButton));
    ASSERT_TRUE(Tap(ResultScreen().playAgainButton.Get()));
    Settle();
    ASSERT_TRUE(PressDialog(L("quiz_form_result_reset_confirm_button_text")));
    EXPECT_EQ(Node(), "Quiz/QuizFormListPanel/Open");
    // The finished save is still stored, so a list filled from it would show the result mark here.
    EXPECT_FALSE(FormCell("การนอนหลับพักผ่อน")->resultImage->ActiveSelf()) << "every form not started";
    EXPECT_TRUE(Shows(FormCell("การนอนหลับพักผ่อน")->enterQuizFormQuestionButton));
    // The old round and the new one; starting again doesn't overwrite the finished save.
    EXPECT_EQ(StoredSaves().size(), 2u);
    Shot("quiz_forms_after_play_again");

}

TEST_F(QuizFormResultScreensTest, AFormPaysItsPointsOnceEvenWhenTheCategoryIsTakenAgain) {
    Open();
    // With daily_care done, finishing the other form completes the category, which is what brings
    // up the play-again button.
    StoreSave(SELF_CARE, {{"daily_care", {9}}}, false);
    ToCategories();
    EnterCategory(SELF_CARE_TITLE);
    EnterForm("การนอนหลับพักผ่อน");
    AnswerAll(5, 3);
    ASSERT_TRUE(FinishWithPoints());
    EXPECT_EQ(TextOf(runtime.Scenes().FindObjectsOfType<points::RecievedPointPanelView>().front()->descriptionText).find("10") !=
                  std::string::npos,
              true);
    // The points popup opens over the result and is confirmed first, so that the play-again button
    // can be tapped.
    ASSERT_TRUE(Press(points::RecievedPointPanelBuilder::BUTTON_CATEGORY, points::RecievedPointPanelBuilder::CONFIRM_BUTTON));
    // The balance after the first payment, kept to compare with the one after the second round.
    const auto paid = StoredUserDocument(uid).at("point");

    ASSERT_TRUE(Tap(ResultScreen().playAgainButton.Get()));
    Settle();
    ASSERT_TRUE(PressDialog(L("quiz_form_result_reset_confirm_button_text")));
    // Playing again from a result just finished leads to the categories, so category and form are
    // entered anew.
    EXPECT_EQ(Node(), "Quiz/QuizFormCategoryPanel/Open");
    EnterCategory(SELF_CARE_TITLE);
    EnterForm("การนอนหลับพักผ่อน");
    // The same answers as in the first round, so the only difference is that this form has been
    // paid before.
    AnswerAll(5, 3);
    ASSERT_TRUE(Finish());
    // The result opens as usual: the missing payment doesn't hold up the way on.
    EXPECT_EQ(Node(), "Quiz/QuizFormResultPanel/Open");
    EXPECT_FALSE(PopupShows()) << "nothing credited, no popup";
    EXPECT_TRUE(DialogProbe::Dialogs(runtime).empty());
    // Read from the stored user document, so a credit without a popup would be noticed too.
    EXPECT_EQ(StoredUserDocument(uid).at("point"), paid);
}

} // namespace
} // namespace quiz::testing

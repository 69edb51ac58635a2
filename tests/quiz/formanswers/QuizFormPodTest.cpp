// Answering a form in the pod: replacing an answer, progress and completion, the first unanswered
// question, the sums per question group, and the save built from the answers.

#include "tests/quiz/QuizFixture.h"

#include "foundation/dates/DeviceClock.h"
#include "quiz/formanswers/QuizFormResultExtension.h"

namespace quiz::testing {
namespace {

// Drives a QuizFormPod directly, without screens, from the answers to the record that would be
// saved. Open selects a category and a form, gives the pod a save to hold and returns the same
// shared record, so a test sees what CreateSave changes in it. The tests then feed answers through
// AddScore and read progress, gaps and group sums from the pod, or the entries from the save. The
// last test needs no pod and checks how a form's result band is found.
class QuizFormPodTest : public QuizFixture {
protected:
    // A selected form of the given group sizes in a category of listCount forms, with a held save.
    std::shared_ptr<UserQuizFormBean> Open(std::vector<int32_t> groups, int32_t questions, int32_t listCount = 2,
                                           std::vector<PointData> saved = {}) {
        QuizFormCategoryBean category;
        category.uid = "cat";
        category.listCount = listCount;
        QuizFormListBean form;
        form.uid = "form";
        form.questionGroupInGroup = std::move(groups);
        Pod().SetCurrentSelectQuizCategory(category);
        Pod().SetCurrentSelectQuizList(form);
        // The save carries the selected category's uid, "cat". CreateSave finds the held record by
        // it and builds nothing when no held save matches.
        auto save = std::make_shared<UserQuizFormBean>(foundation::DeviceClock::Now(), std::move(saved), "cat", false);
        Pod().CurrentUserQuizFormSave.SetValue({save});
        // The reset also sets the question count to 0, so the count has to be set after it. In the
        // other order each form would open with no questions.
        Pod().ResetScoreList();
        Pod().SetCurrentQuizFormQuestionCount(questions);
        return save;
    }
    QuizFormPod& Pod() { return pod; }
    QuizFormPod pod;
};

TEST_F(QuizFormPodTest, AnsweringAgainReplacesTheAnswerAndCountsTheQuestionOnce) {
    // One group of four questions. The answers arrive in the order 3, 1, 4, 2, so nothing here may
    // rest on answering in sequence.
    Open({4}, 4);
    // The arguments are question number, choice and score. The second answer to question 3 takes
    // the place of the first, so the total is 5 and not 2 + 5.
    Pod().AddScore(3, 1, 2);
    Pod().AddScore(3, 2, 5);
    ASSERT_EQ(Pod().SummaryScore.size(), 1u);
    EXPECT_EQ(Pod().SummaryScore[0], (QuizFormQuestionScoreBean{3, 2, 5}));
    EXPECT_EQ(Pod().GetQuizFormQuestionPoint(), 5);
    EXPECT_EQ(Pod().CurrentQuizFormQuestionProgress.Value(), 1);

    Pod().AddScore(1, 0, 1);
    Pod().AddScore(4, 0, 1);
    EXPECT_FALSE(Pod().IsQuizFormQuestionIsFinish.Value());
    // Questions 1, 3 and 4 have answers, so 2 is the lowest number without one.
    EXPECT_EQ(Pod().GetNotDoneCellIndexFromSummaryScoreList(), 2);
    // An answer worth 0 points still counts as answered: it completes the form and leaves the
    // total at 5 + 1 + 1 + 0 = 7.
    Pod().AddScore(2, 3, 0);
    EXPECT_TRUE(Pod().IsQuizFormQuestionIsFinish.Value());
    // 0 means that no question is left, which is free to use as questions are numbered from 1.
    EXPECT_EQ(Pod().GetNotDoneCellIndexFromSummaryScoreList(), 0);
    EXPECT_EQ(Pod().CurrentQuizFormQuestionProgress.Value(), 4);
    EXPECT_EQ(Pod().GetQuizFormQuestionPoint(), 7);

    Pod().ResetScoreList();
    EXPECT_EQ(Pod().GetQuizFormQuestionPoint(), 0);
    EXPECT_EQ(Pod().CurrentQuizFormQuestionProgress.Value(), 0);
    EXPECT_EQ(Pod().CurrentQuizFormQuestionCount.Value(), 0);
    EXPECT_FALSE(Pod().IsQuizFormQuestionIsFinish.Value());
    EXPECT_EQ(Pod().GetNotDoneCellIndexFromSummaryScoreList(), 1) << "no answers: 1, even without questions";
}

TEST_F(QuizFormPodTest, GroupSumsFollowTheQuestionNumbersWhateverTheOrderOfAnswering) {
    struct Answer {
        int32_t id, score;
    };
    struct Case {
        std::vector<int32_t> groups;
        std::vector<Answer> answers;
        std::vector<int32_t> sums;
    };
    // Group sizes cut the question numbers into runs: {2, 3} puts questions 1 and 2 in the first
    // group and 3 to 5 in the second. Answers 5, 1, 2 worth 4, 1, 2 give 1 + 2 = 3 and 4. A group
    // without answers keeps its place with 0.
    const Case cases[] = {
        {{2, 3}, {{5, 4}, {1, 1}, {2, 2}}, {3, 4}},
        {{2, 3}, {}, {0, 0}},
        {{1, 1, 1}, {{3, 2}}, {0, 0, 2}},
        {{5}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {5}},
    };
    for (const Case& c : cases) {
        // Each case opens anew, which drops the answers and the held save of the case before.
        Open(c.groups, 5);
        for (const Answer& a : c.answers) Pod().AddScore(a.id, 0, a.score);
        EXPECT_EQ(Pod().GroupSums(c.groups), c.sums);
        ASSERT_TRUE(Pod().CreateSave(false, true));
        EXPECT_EQ(Pod().FindSave("cat")->points[0].points, c.sums);
    }
}

TEST_F(QuizFormPodTest, TheSaveHoldsTheChoicesOrNoneAndTheGroupSumsEither) {
    auto save = Open({3}, 3);
    Pod().AddScore(1, 2, 3);
    Pod().AddScore(3, 0, 1);
    ASSERT_EQ(Pod().CreateSave(false, true), save) << "the held record, changed in place";
    // One place per question, in question order: 1 has choice 2, 2 is unanswered and 3 has choice
    // 0. Since 0 is a real choice, the gap is written as -1.
    EXPECT_EQ(save->points[0].choiceIDs, (std::vector<int32_t>{2, -1, 0}));
    EXPECT_EQ(save->points[0].points, std::vector<int32_t>{4});
    EXPECT_FALSE(save->points[0].isDone);

    // The second flag decides whether the choices are kept; the sums are written either way.
    Pod().CreateSave(false, false);
    ASSERT_EQ(save->points.size(), 1u) << "the same form keeps one entry";
    EXPECT_TRUE(save->points[0].choiceIDs.empty());
    EXPECT_EQ(save->points[0].points, std::vector<int32_t>{4});
    EXPECT_EQ(Pod().GetQuizFormPointListFromSave(), 4);
}

TEST_F(QuizFormPodTest, TheCategoryIsFinishedOnlyWithAllItsFormsFinished) {
    // The category counts two forms and one is already finished, so it is this form's own finish
    // that completes it.
    auto save = Open({1}, 1, 2, {PointData({1}, "other", {0}, true)});
    Pod().AddScore(1, 0, 2);
    Pod().CreateSave(false, true);
    EXPECT_FALSE(save->isDone);
    Pod().CreateSave(true, true);
    EXPECT_TRUE(save->isDone);
    EXPECT_EQ(save->points[0].quizFormList, "other") << "entries keep the order they were first saved in";
    EXPECT_EQ(save->points[1].quizFormList, "form");
}

TEST_F(QuizFormPodTest, LeavingAFormWithoutItsAnswersKeepsEveryFinishedResult) {
    // An earlier form of the round finished, and this form finished before.
    auto save = Open({2}, 2, 3, {PointData({5}, "other", {1, 2}, true), PointData({3}, "form", {1, 1}, true)});
    // One of two questions is answered and the form is left unfinished. The entry already finished
    // with 3 points must survive that.
    Pod().AddScore(1, 0, 0);
    Pod().CreateSave(false, false);
    ASSERT_EQ(save->points.size(), 2u);
    EXPECT_EQ(save->points[0], PointData({5}, "other", {1, 2}, true));
    EXPECT_EQ(save->points[1], PointData({3}, "form", {1, 1}, true)) << "not undone by leaving it";
    // Now both questions have answers: 0 + 4 = 4 points with choices 0 and 1, saved as finished,
    // and this does replace the old entry.
    Pod().AddScore(2, 1, 4);
    Pod().CreateSave(true, true);
    EXPECT_EQ(save->points[1], PointData({4}, "form", {0, 1}, true)) << "finishing again replaces it";
}

TEST_F(QuizFormPodTest, WithoutAHeldSaveOfTheCategoryNothingIsBuilt) {
    Open({1}, 1);
    auto other = std::make_shared<UserQuizFormBean>(foundation::DeviceClock::Now(), std::vector<PointData>{}, "other", false);
    // The pod now holds only a save of another category, which must also stay untouched.
    Pod().CurrentUserQuizFormSave.SetValue({other});
    Pod().AddScore(1, 0, 1);
    EXPECT_EQ(Pod().CreateSave(true, true), nullptr);
    EXPECT_TRUE(other->points.empty());
    EXPECT_EQ(Pod().GetQuizFormPointListFromSave(), 0);
}

TEST(QuizFormResultExtensionTest, TheBandIsFoundByItsBoundWhateverTheStoredOrder) {
    const std::vector<QuizFormListResultBean> descending{{20, "high", ""}, {10, "mid", ""}, {0, "low", ""}};
    const std::vector<QuizFormListResultBean> ascending{{0, "low", ""}, {10, "mid", ""}, {20, "high", ""}};
    struct Case {
        int32_t score;
        const char* band;
    };
    const Case cases[] = {{0, "low"}, {9, "low"}, {10, "mid"}, {15, "mid"}, {19, "mid"}, {20, "high"}, {99, "high"}};
    for (const auto* results : {&descending, &ascending}) {
        for (const Case& c : cases) {
            const QuizFormListResultBean* found = QuizFormResultExtension::FindResult(*results, c.score);
            ASSERT_NE(found, nullptr) << c.score;
            EXPECT_EQ(found->resultHeader, c.band) << c.score;
        }
        // The lowest bound is 0, so a score of -1 reaches no band in either order.
        EXPECT_EQ(QuizFormResultExtension::FindResult(*results, -1), nullptr) << "below every band";
    }
}

} // namespace
} // namespace quiz::testing

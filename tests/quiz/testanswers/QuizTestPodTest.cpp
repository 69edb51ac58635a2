// The running score list of a test: answers recorded and replaced, the total, the progress, the
// finished flag, the first unanswered question and the attempt's choices by position.

#include "tests/quiz/QuizFixture.h"

#include "quiz/testanswers/QuizTestPod.h"

namespace quiz::testing {
namespace {

class QuizTestPodTest : public QuizFixture {
protected:
    QuizTestPod& Pod() { return foundation::PodProvider::Instance().Get<QuizTestPod>(); }
};

TEST_F(QuizTestPodTest, AnswersAreRecordedReplacedAndTotalledWithTheProgressAndTheFinish) {
    // The pod comes from the shared provider. The reset has to come before the count is set,
    // because a reset also puts the question count back to 0, as the end of the test shows.
    QuizTestPod& pod = Pod();
    pod.ResetScoreList();
    pod.SetCurrentQuizTestQuestionCount(4);
    std::vector<int32_t> progressSeen;
    // Subscribing delivers the current value at once, so the list starts with 0. Four new answers
    // then add 1 to 4, and the two repeated ones add nothing.
    auto subscription = pod.CurrentQuizTestQuestionProgress.AsObservable().Subscribe([&](int32_t p) { progressSeen.push_back(p); });
    EXPECT_EQ(pod.GetNotDoneCellIndexFromSummaryScoreList(), 1) << "no answers: the first";

    // The arguments are the question number from 1, the choice index from 0 and the score. The
    // second call replaces choice 0 with choice 1, so the total is 5 and not 2 + 5.
    pod.AddScore(3, 0, 2);
    pod.AddScore(3, 1, 5);
    EXPECT_EQ(pod.SummaryScore.size(), 1u) << "answered again: one entry";
    EXPECT_EQ(pod.GetQuizTestQuestionPoint(), 5);
    EXPECT_EQ(pod.CurrentQuizTestQuestionProgress.Value(), 1);

    pod.AddScore(1, 2, 1);
    pod.AddScore(4, 0, 0);
    // Questions 3, 1 and 4 are answered, so the lowest open number is 2, whatever order they came
    // in. Once none is open the result is 0.
    EXPECT_EQ(pod.GetNotDoneCellIndexFromSummaryScoreList(), 2);
    EXPECT_FALSE(pod.IsQuizTestQuestionIsFinish.Value());
    EXPECT_EQ(pod.ChoiceIDs(), (std::vector<int32_t>{2, -1, 1, 0})) << "by position, -1 for the open one";

    pod.AddScore(2, 1, 3);
    EXPECT_TRUE(pod.IsQuizTestQuestionIsFinish.Value());
    pod.AddScore(2, 0, 1);
    EXPECT_TRUE(pod.IsQuizTestQuestionIsFinish.Value()) << "answering again keeps it finished";
    EXPECT_EQ(pod.GetQuizTestQuestionPoint(), 5 + 1 + 0 + 1);
    EXPECT_EQ(pod.GetNotDoneCellIndexFromSummaryScoreList(), 0);
    EXPECT_EQ(progressSeen, (std::vector<int32_t>{0, 1, 2, 3, 4})) << "one change per new answer";

    pod.ResetScoreList();
    EXPECT_EQ(pod.GetQuizTestQuestionPoint(), 0);
    EXPECT_EQ(pod.CurrentQuizTestQuestionCount.Value(), 0);
    EXPECT_EQ(pod.CurrentQuizTestQuestionProgress.Value(), 0);
    EXPECT_FALSE(pod.IsQuizTestQuestionIsFinish.Value());
    EXPECT_TRUE(pod.SummaryScore.empty());
    EXPECT_TRUE(pod.ChoiceIDs().empty());
}

} // namespace
} // namespace quiz::testing

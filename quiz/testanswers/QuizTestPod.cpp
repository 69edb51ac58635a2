/*
 * Holds the running answers of one test and passes content reads and attempt writes on to the
 * repository. The list logic lives in QuizAnswerBook; this class keeps the total, progress and
 * finished flag in step with SummaryScore. The question count has to be set before answers are
 * added, because the finished flag, the first open question and the choice list all depend on it.
 */
#include "quiz/testanswers/QuizTestPod.h"

#include "foundation/providers/RepositoryProvider.h"
#include "quiz/shell/QuizAnswerBook.h"
#include "quiz/testcontent/QuizTestRepository.h"

namespace quiz {

QuizTestPod::QuizTestPod() : quizTestRepository(foundation::RepositoryProvider::Instance().Get<QuizTestRepository>()) {}

platform::rx::Observable<std::vector<QuizTestCategoryBean>> QuizTestPod::GetQuizTestCategoryData() {
    return quizTestRepository.GetQuizTestCategory();
}

platform::rx::Observable<std::vector<QuizTestQuestionBean>> QuizTestPod::GetQuizTestListData(const std::string& categoryUID) {
    return quizTestRepository.GetQuizTestQuestionList(categoryUID);
}

platform::rx::Observable<UserQuizTestSaveList> QuizTestPod::GetUserQuizTestSaveList() {
    return quizTestRepository.GetUserQuizTestSaveList();
}

platform::rx::Observable<std::shared_ptr<UserQuizTestBean>> QuizTestPod::SaveUserQuizTestSave(
    std::shared_ptr<UserQuizTestBean> userQuizSave) {
    return quizTestRepository.SaveUserQuizTestSave(std::move(userQuizSave));
}

const QuizTestQuestionScoreBean* QuizTestPod::FindScore(int32_t id) const { return QuizAnswerBook::Find(SummaryScore, id); }

// Progress rises only when Record returns true, while the finished flag is worked out anew on
// every call. With a count of 5, the flag turns true once SummaryScore holds five entries.
void QuizTestPod::AddScore(int32_t id, int32_t choiceID, int32_t answerScore) {
    if (QuizAnswerBook::Record(SummaryScore, score, id, choiceID, answerScore)) {
        SetCurrentQuizTestQuestionProgress(CurrentQuizTestQuestionProgress.Value() + 1);
    }
    SetQuizTestQuestionIsFinish(CurrentQuizTestQuestionCount.Value() == static_cast<int32_t>(SummaryScore.size()));
}

// The count returns to 0 as well, so it must be set again before the next answers, or the finished
// flag cannot become true. The selected test and the current attempt stay.
void QuizTestPod::ResetScoreList() {
    SetCurrentQuizTestQuestionProgress(0);
    SetCurrentQuizTestQuestionCount(0);
    score = 0;
    SetQuizTestQuestionIsFinish(false);
    SummaryScore.clear();
}

int32_t QuizTestPod::GetNotDoneCellIndexFromSummaryScoreList() const {
    return QuizAnswerBook::FirstUnanswered(SummaryScore, CurrentQuizTestQuestionCount.Value());
}

// With a count of 3 and only question 2 answered, by choice 1, this gives -1, 1, -1.
std::vector<int32_t> QuizTestPod::ChoiceIDs() const {
    return QuizAnswerBook::ChoicesInOrder(SummaryScore, CurrentQuizTestQuestionCount.Value());
}

} // namespace quiz

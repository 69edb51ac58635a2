#include "quiz/testanswers/QuizTestPod.h"

#include "foundation/providers/RepositoryProvider.h"
#include "quiz/testcontent/QuizTestRepository.h"

#include <algorithm>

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

const QuizTestQuestionScoreBean* QuizTestPod::FindScore(int32_t id) const {
    auto held = std::find_if(SummaryScore.begin(), SummaryScore.end(),
                             [id](const QuizTestQuestionScoreBean& entry) { return entry.id == id; });
    return held == SummaryScore.end() ? nullptr : &*held;
}

void QuizTestPod::AddScore(int32_t id, int32_t choiceID, int32_t answerScore) {
    auto held = std::find_if(SummaryScore.begin(), SummaryScore.end(),
                             [id](const QuizTestQuestionScoreBean& entry) { return entry.id == id; });
    if (held != SummaryScore.end()) {
        score -= held->score;
        held->choiceID = choiceID;
        held->score = answerScore;
        score += answerScore;
    } else {
        SummaryScore.push_back({id, choiceID, answerScore});
        score += answerScore;
        SetCurrentQuizTestQuestionProgress(CurrentQuizTestQuestionProgress.Value() + 1);
    }
    SetQuizTestQuestionIsFinish(CurrentQuizTestQuestionCount.Value() == static_cast<int32_t>(SummaryScore.size()));
}

void QuizTestPod::ResetScoreList() {
    SetCurrentQuizTestQuestionProgress(0);
    SetCurrentQuizTestQuestionCount(0);
    score = 0;
    SetQuizTestQuestionIsFinish(false);
    SummaryScore.clear();
}

int32_t QuizTestPod::GetNotDoneCellIndexFromSummaryScoreList() const {
    if (SummaryScore.empty()) return 1;
    for (int32_t number = 1; number <= CurrentQuizTestQuestionCount.Value(); ++number) {
        if (!FindScore(number)) return number;
    }
    return 0;
}

std::vector<int32_t> QuizTestPod::ChoiceIDs() const {
    std::vector<int32_t> choices;
    for (int32_t number = 1; number <= CurrentQuizTestQuestionCount.Value(); ++number) {
        const QuizTestQuestionScoreBean* held = FindScore(number);
        choices.push_back(held ? held->choiceID : -1);
    }
    return choices;
}

} // namespace quiz

#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "quiz/testanswers/QuizTestQuestionScoreBean.h"
#include "quiz/testcontent/QuizTestCategoryBean.h"
#include "quiz/testcontent/QuizTestQuestionBean.h"
#include "quiz/testcontent/UserQuizTestBean.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quiz {

class QuizTestRepository;

// The test being taken or shown for the run: the selected test, the current attempt and the
// running score list with its total, count, progress and finished flag. Main thread only.
class QuizTestPod : public foundation::PodProviderComponent {
public:
    QuizTestPod();
    void Ping() override {}

    // The repository's streams, on the main thread.
    platform::rx::Observable<std::vector<QuizTestCategoryBean>> GetQuizTestCategoryData();
    platform::rx::Observable<std::vector<QuizTestQuestionBean>> GetQuizTestListData(const std::string& categoryUID);
    platform::rx::Observable<UserQuizTestSaveList> GetUserQuizTestSaveList();
    platform::rx::Observable<std::shared_ptr<UserQuizTestBean>> SaveUserQuizTestSave(
        std::shared_ptr<UserQuizTestBean> userQuizSave);

    void SetCurrentQuizTestQuestionCount(int32_t count) { CurrentQuizTestQuestionCount.SetValue(count); }
    void SetCurrentQuizTestQuestionProgress(int32_t count) { CurrentQuizTestQuestionProgress.SetValue(count); }
    void SetQuizTestQuestionIsFinish(bool isFinish) { IsQuizTestQuestionIsFinish.SetValue(isFinish); }

    // Records the answer to question number id; answering it again replaces the earlier answer.
    void AddScore(int32_t id, int32_t choiceID, int32_t score);
    // Forgets every answer: progress, count, total and finished flag back to their start.
    void ResetScoreList();
    int32_t GetQuizTestQuestionPoint() const { return score; }
    // The first unanswered question number: 1 with no answers, 0 when every one has an answer.
    int32_t GetNotDoneCellIndexFromSummaryScoreList() const;
    // The answer held for question number id, or null.
    const QuizTestQuestionScoreBean* FindScore(int32_t id) const;
    // The choice per question position, -1 where none is held: the attempt's "choiceIDs".
    std::vector<int32_t> ChoiceIDs() const;

    platform::rx::ReactiveProperty<std::optional<QuizTestCategoryBean>> CurrentSelectQuizTestCategory;
    platform::rx::ReactiveProperty<bool> IsQuizTestQuestionIsFinish{false};
    platform::rx::ReactiveProperty<int32_t> CurrentQuizTestQuestionCount{0};
    platform::rx::ReactiveProperty<int32_t> CurrentQuizTestQuestionProgress{0};
    // One entry per answered question, in the order first answered.
    std::vector<QuizTestQuestionScoreBean> SummaryScore;
    // The current attempt, shared with whoever wrote or read it last.
    std::shared_ptr<UserQuizTestBean> currentUserQuizTestBean;

private:
    QuizTestRepository& quizTestRepository;
    // The sum of SummaryScore's scores.
    int32_t score = 0;
};

} // namespace quiz

#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "quiz/formanswers/QuizFormQuestionScoreBean.h"
#include "quiz/formcontent/QuizFormCategoryBean.h"
#include "quiz/formcontent/QuizFormListBean.h"
#include "quiz/formcontent/QuizFormQuestionBean.h"
#include "quiz/formcontent/UserQuizFormBean.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quiz {

class QuizFormRepository;

// The questionnaire state for the run: the selected category and form, the user's saves (one per
// category, as last read) and the answers of the open form with their total, progress and
// finished flag; and the save built from them. Main thread only.
class QuizFormPod : public foundation::PodProviderComponent {
public:
    QuizFormPod();
    void Ping() override {}

    // The repository's streams, on the main thread.
    platform::rx::Observable<std::vector<QuizFormCategoryBean>> GetQuizFormCategoryData();
    platform::rx::Observable<QuizFormCategoryBean> GetQuizFormCategoryData(const std::string& path);
    platform::rx::Observable<std::vector<QuizFormListBean>> GetQuizFormListData(const std::string& categoryUID);
    platform::rx::Observable<std::vector<QuizFormQuestionBean>> GetQuizFormQuestionData(const std::string& categoryUID,
                                                                                       const std::string& listUID);
    platform::rx::Observable<std::shared_ptr<UserQuizFormBean>> SaveUserQuizFormSave(
        std::shared_ptr<UserQuizFormBean> userQuizSave);
    // Each list that arrives is stored in CurrentUserQuizFormSave before it is passed on.
    platform::rx::Observable<UserQuizFormSaveList> GetUserQuizFormSaveList();

    void SetCurrentSelectQuizCategory(QuizFormCategoryBean selectCategory) {
        CurrentSelectQuizCategory.SetValue(std::move(selectCategory));
    }
    void SetCurrentSelectQuizList(QuizFormListBean selectList) { CurrentSelectQuizFormList.SetValue(std::move(selectList)); }
    void SetCurrentQuizFormQuestionCount(int32_t count) { CurrentQuizFormQuestionCount.SetValue(count); }
    void SetCurrentQuizFormQuestionProgress(int32_t count) { CurrentQuizFormQuestionProgress.SetValue(count); }
    void SetQuizFormQuestionIsFinish(bool isFinish) { IsQuizFormQuestionIsFinish.SetValue(isFinish); }

    // Records an answer; answering a question again replaces its earlier answer.
    void AddScore(int32_t id, int32_t choiceID, int32_t score);
    // Forgets the open form's answers.
    void ResetScoreList();
    int32_t GetQuizFormQuestionPoint() const { return score; }
    // The first unanswered question number: 1 with no answers, 0 when every question has one.
    int32_t GetNotDoneCellIndexFromSummaryScoreList() const;
    // The selected category's held save with the open form's entry put in (changed in place, so
    // every screen sees it at once), or null when no save of the category is held.
    std::shared_ptr<UserQuizFormBean> CreateSave(bool isDone, bool saveChoice);
    // The sum of the selected form's saved group sums in its category's save; 0 without one.
    int32_t GetQuizFormPointListFromSave() const;

    // The held save of a category (the first of CurrentUserQuizFormSave), or null.
    std::shared_ptr<UserQuizFormBean> FindSave(const std::string& categoryUID) const;
    // The entry of a form in a save (the first), or null.
    static const PointData* FindEntry(const UserQuizFormBean& save, const std::string& formUID);
    // The group sums of the answers held, one per group size.
    std::vector<int32_t> GroupSums(const std::vector<int32_t>& questionGroupInGroup) const;

    platform::rx::ReactiveProperty<std::optional<QuizFormCategoryBean>> CurrentSelectQuizCategory;
    platform::rx::ReactiveProperty<std::optional<QuizFormListBean>> CurrentSelectQuizFormList;
    platform::rx::ReactiveProperty<UserQuizFormSaveList> CurrentUserQuizFormSave;
    platform::rx::ReactiveProperty<bool> IsQuizFormQuestionIsFinish{false};
    platform::rx::ReactiveProperty<int32_t> CurrentQuizFormQuestionCount{0};
    platform::rx::ReactiveProperty<int32_t> CurrentQuizFormQuestionProgress{0};
    // One entry per answered question, in the order first answered.
    std::vector<QuizFormQuestionScoreBean> SummaryScore;

private:
    QuizFormRepository& quizFormRepository;
    // The sum of SummaryScore's scores.
    int32_t score = 0;
};

} // namespace quiz

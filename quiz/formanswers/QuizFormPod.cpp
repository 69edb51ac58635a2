/*
 * Holds the state of the questionnaire being filled in and turns it into the user's save. Content
 * requests go straight to the repository, while the list of saves is also cached in
 * CurrentUserQuizFormSave. Answers gather in SummaryScore through AddScore, and CreateSave sums
 * them by question group and merges them into the cached save of the selected category. So the
 * saves must be loaded, a category and a form selected and the question count set before a save
 * can be made.
 */
#include "quiz/formanswers/QuizFormPod.h"

#include "foundation/providers/RepositoryProvider.h"
#include "quiz/formcontent/QuizFormRepository.h"
#include "quiz/shell/QuizAnswerBook.h"

#include <algorithm>

namespace quiz {

QuizFormPod::QuizFormPod() : quizFormRepository(foundation::RepositoryProvider::Instance().Get<QuizFormRepository>()) {}

platform::rx::Observable<std::vector<QuizFormCategoryBean>> QuizFormPod::GetQuizFormCategoryData() {
    return quizFormRepository.GetQuizFormCategory();
}

platform::rx::Observable<QuizFormCategoryBean> QuizFormPod::GetQuizFormCategoryData(const std::string& path) {
    return quizFormRepository.GetQuizFormCategory(path);
}

platform::rx::Observable<std::vector<QuizFormListBean>> QuizFormPod::GetQuizFormListData(const std::string& categoryUID) {
    return quizFormRepository.GetQuizFormList(categoryUID);
}

platform::rx::Observable<std::vector<QuizFormQuestionBean>> QuizFormPod::GetQuizFormQuestionData(
    const std::string& categoryUID, const std::string& listUID) {
    return quizFormRepository.GetQuizFormQuestionList(categoryUID, listUID);
}

platform::rx::Observable<std::shared_ptr<UserQuizFormBean>> QuizFormPod::SaveUserQuizFormSave(
    std::shared_ptr<UserQuizFormBean> userQuizSave) {
    return quizFormRepository.SaveUserQuizFormSave(std::move(userQuizSave));
}

// The cache is filled as the list passes through, so a subscription is needed for it to happen.
// CreateSave and GetQuizFormPointListFromSave find nothing until then.
platform::rx::Observable<UserQuizFormSaveList> QuizFormPod::GetUserQuizFormSaveList() {
    return quizFormRepository.GetUserQuizFormSaveList().Do(
        [this](const UserQuizFormSaveList& saves) { CurrentUserQuizFormSave.SetValue(saves); });
}

// Progress moves up by one only when Record returns true. The finished flag is worked out anew on
// every call: with a count of 5 it turns true once SummaryScore holds 5 entries.
void QuizFormPod::AddScore(int32_t id, int32_t choiceID, int32_t answerScore) {
    if (QuizAnswerBook::Record(SummaryScore, score, id, choiceID, answerScore)) {
        SetCurrentQuizFormQuestionProgress(CurrentQuizFormQuestionProgress.Value() + 1);
    }
    SetQuizFormQuestionIsFinish(CurrentQuizFormQuestionCount.Value() == static_cast<int32_t>(SummaryScore.size()));
}

// Clears the question count too, so it must be set again before the next form's answers are added;
// otherwise the finished check would compare against 0.
void QuizFormPod::ResetScoreList() {
    SetCurrentQuizFormQuestionProgress(0);
    SetCurrentQuizFormQuestionCount(0);
    score = 0;
    SetQuizFormQuestionIsFinish(false);
    SummaryScore.clear();
}

int32_t QuizFormPod::GetNotDoneCellIndexFromSummaryScoreList() const {
    return QuizAnswerBook::FirstUnanswered(SummaryScore, CurrentQuizFormQuestionCount.Value());
}

// Splits the questions into consecutive groups by size and sums the scores in each. Question ids
// count from 1: sizes {3, 2} put ids 1 to 3 in the first sum and 4 to 5 in the second. Unanswered
// questions add nothing, and ids past the last group are left out.
std::vector<int32_t> QuizFormPod::GroupSums(const std::vector<int32_t>& questionGroupInGroup) const {
    std::vector<int32_t> sums;
    int32_t before = 0;
    for (int32_t size : questionGroupInGroup) {
        int32_t sum = 0;
        for (const QuizFormQuestionScoreBean& entry : SummaryScore) {
            if (entry.id > before && entry.id <= before + size) sum += entry.score;
        }
        sums.push_back(sum);
        before += size;
    }
    return sums;
}

// Returns null without a selected category or form, or when the cached list has no save for the
// category. Otherwise it edits that cached object in place and returns it, so the change is
// visible in the cache before anything is written; SaveUserQuizFormSave is a separate step.
std::shared_ptr<UserQuizFormBean> QuizFormPod::CreateSave(bool isDone, bool saveChoice) {
    const auto& category = CurrentSelectQuizCategory.Value();
    const auto& form = CurrentSelectQuizFormList.Value();
    if (!category || !form) return nullptr;
    std::vector<int32_t> sums = GroupSums(form->questionGroupInGroup);
    std::vector<int32_t> choices;
    // Without saveChoice the entry keeps its group sums but an empty list of choices.
    if (saveChoice) choices = QuizAnswerBook::ChoicesInOrder(SummaryScore, CurrentQuizFormQuestionCount.Value());
    std::shared_ptr<UserQuizFormBean> save = FindSave(category->uid);
    if (!save) return nullptr;
    PointData entry(std::move(sums), form->uid, std::move(choices), isDone);
    auto held = std::find_if(save->points.begin(), save->points.end(),
                             [&](const PointData& point) { return point.quizFormList == form->uid; });
    if (held == save->points.end()) {
        save->points.push_back(std::move(entry));
    } else if (isDone || !held->isDone) {
        // Leaving a form unfinished never undoes a finished result of it.
        *held = std::move(entry);
    }
    const bool allDone = std::all_of(save->points.begin(), save->points.end(), [](const PointData& point) { return point.isDone; });
    // The category is done when every entry is done and there are as many entries as it has forms:
    // with a listCount of 3, two finished forms are not enough.
    save->isDone = allDone && static_cast<int32_t>(save->points.size()) == category->listCount;
    return save;
}

// Adds up the group sums stored for the selected form. A result of 0 can mean a real total of 0 or
// that the selection, the save or the entry is missing.
int32_t QuizFormPod::GetQuizFormPointListFromSave() const {
    const auto& category = CurrentSelectQuizCategory.Value();
    const auto& form = CurrentSelectQuizFormList.Value();
    if (!category || !form) return 0;
    std::shared_ptr<UserQuizFormBean> save = FindSave(category->uid);
    const PointData* entry = save ? FindEntry(*save, form->uid) : nullptr;
    if (!entry) return 0;
    int32_t sum = 0;
    for (int32_t points : entry->points) sum += points;
    return sum;
}

// Returns the first match and shares ownership with the cached list, so callers work on the same
// object; null entries are skipped.
std::shared_ptr<UserQuizFormBean> QuizFormPod::FindSave(const std::string& categoryUID) const {
    for (const auto& save : CurrentUserQuizFormSave.Value()) {
        if (save && save->quizFormCategory == categoryUID) return save;
    }
    return nullptr;
}

// The pointer leads into save.points, so it must not be kept after the save is released or its
// points change.
const PointData* QuizFormPod::FindEntry(const UserQuizFormBean& save, const std::string& formUID) {
    for (const PointData& entry : save.points) {
        if (entry.quizFormList == formUID) return &entry;
    }
    return nullptr;
}

} // namespace quiz

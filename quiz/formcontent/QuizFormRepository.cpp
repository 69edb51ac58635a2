/*
 * Passes the quiz reads and writes on to the content service and moves the results of the reads to
 * the main thread. Categories, forms and questions go through unchanged, while the user's saves
 * are first reduced to one per category.
 */
#include "quiz/formcontent/QuizFormRepository.h"

#include "quiz/formcontent/QuizSaveRecords.h"

namespace quiz {

QuizFormRepository::QuizFormRepository() : quizFormService(std::make_unique<QuizFormService>()) {}

platform::rx::Observable<std::vector<QuizFormCategoryBean>> QuizFormRepository::GetQuizFormCategory() {
    return quizFormService->GetQuizFormCategory().ObserveOnMainThread();
}

platform::rx::Observable<QuizFormCategoryBean> QuizFormRepository::GetQuizFormCategory(const std::string& path) {
    return quizFormService->GetQuizFormCategory(path).ObserveOnMainThread();
}

platform::rx::Observable<std::vector<QuizFormListBean>> QuizFormRepository::GetQuizFormList(
    const std::string& formCatagoryUID) {
    return quizFormService->GetQuizFormList(formCatagoryUID).ObserveOnMainThread();
}

platform::rx::Observable<std::vector<QuizFormQuestionBean>> QuizFormRepository::GetQuizFormQuestionList(
    const std::string& formCatagoryUID, const std::string& formLiistUID) {
    return quizFormService->GetQuizFormQuestionList(formCatagoryUID, formLiistUID).ObserveOnMainThread();
}

platform::rx::Observable<UserQuizFormSaveList> QuizFormRepository::GetUserQuizFormSaveList() {
    // The reduction stands before ObserveOnMainThread, so the main thread receives the finished
    // list and does not do this work.
    return quizFormService->GetAllUserQuizFormSave()
        .Select([](const std::vector<UserQuizFormBean>& saves) { return OneSavePerCategory(saves); })
        .ObserveOnMainThread();
}

platform::rx::Observable<std::shared_ptr<UserQuizFormBean>> QuizFormRepository::SaveUserQuizFormSave(
    std::shared_ptr<UserQuizFormBean> userQuizSave) {
    // The service's two write methods go in as member pointers, and the save's pointer is moved
    // along with them.
    return QuizSaveRecords::Write(std::move(userQuizSave), *quizFormService,
                                  &QuizFormService::NewSaveQuizForm, &QuizFormService::SaveQuizForm,
                                  "No quiz save to write");
}

// Takes its own copy of the list, so the beans can be moved on while the service's vector stays
// untouched. Saves with equal quizFormCategory count as one category.
UserQuizFormSaveList QuizFormRepository::OneSavePerCategory(std::vector<UserQuizFormBean> saves) {
    return QuizSaveRecords::OnePerKey(std::move(saves), &UserQuizFormBean::quizFormCategory);
}

} // namespace quiz

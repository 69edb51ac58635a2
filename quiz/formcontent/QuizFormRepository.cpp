#include "quiz/formcontent/QuizFormRepository.h"

#include "platform/rx/Factories.h"

#include <algorithm>
#include <set>
#include <stdexcept>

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
    return quizFormService->GetAllUserQuizFormSave()
        .Select([](const std::vector<UserQuizFormBean>& saves) { return OneSavePerCategory(saves); })
        .ObserveOnMainThread();
}

platform::rx::Observable<std::shared_ptr<UserQuizFormBean>> QuizFormRepository::SaveUserQuizFormSave(
    std::shared_ptr<UserQuizFormBean> userQuizSave) {
    if (!userQuizSave) {
        return platform::rx::Throw<std::shared_ptr<UserQuizFormBean>>(std::invalid_argument("No quiz save to write"));
    }
    auto write = userQuizSave->UID.empty() ? quizFormService->NewSaveQuizForm(*userQuizSave)
                                           : quizFormService->SaveQuizForm(*userQuizSave);
    // The id goes into the record on the main thread, where the screens read it.
    return write.ObserveOnMainThread().Select([userQuizSave](const std::string& id) {
        userQuizSave->UID = id;
        return userQuizSave;
    });
}

UserQuizFormSaveList QuizFormRepository::OneSavePerCategory(std::vector<UserQuizFormBean> saves) {
    std::stable_sort(saves.begin(), saves.end(), [](const UserQuizFormBean& a, const UserQuizFormBean& b) {
        if (a.isDone != b.isDone) return !a.isDone;
        return a.createDate > b.createDate;
    });
    UserQuizFormSaveList kept;
    std::set<std::string> seen;
    for (UserQuizFormBean& save : saves) {
        if (seen.insert(save.quizFormCategory).second) kept.push_back(std::make_shared<UserQuizFormBean>(std::move(save)));
    }
    return kept;
}

} // namespace quiz

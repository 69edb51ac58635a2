#include "quiz/situation/QuizSituationRepository.h"

#include "platform/rx/Factories.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace quiz {

QuizSituationRepository::QuizSituationRepository() : quizSituationService(std::make_unique<QuizSituationService>()) {}

platform::rx::Observable<std::vector<QuizSituationCategoryBean>> QuizSituationRepository::GetSituationCategory() {
    return quizSituationService->GetSituationCategory().ObserveOnMainThread();
}

platform::rx::Observable<std::vector<QuizSituationListBean>> QuizSituationRepository::GetSituationList(
    const std::string& situationCategoryUID) {
    return quizSituationService->GetSituationList(situationCategoryUID).ObserveOnMainThread();
}

platform::rx::Observable<std::vector<QuizChatBean>> QuizSituationRepository::GetQuestionList(
    const std::string& situationCategoryUID, const std::string& situationUID) {
    return quizSituationService->GetQuestionList(situationCategoryUID, situationUID).ObserveOnMainThread();
}

platform::rx::Observable<UserQuizChatSaveList> QuizSituationRepository::GetUserQuizChatSaveList() {
    return quizSituationService->GetAllUserQuizChatSave()
        .Select([](const std::vector<UserQuizChatBean>& saves) { return OneSavePerCategory(saves); })
        .ObserveOnMainThread();
}

platform::rx::Observable<std::shared_ptr<UserQuizChatBean>> QuizSituationRepository::SaveUserQuizChatSave(
    std::shared_ptr<UserQuizChatBean> userQuizSave) {
    if (!userQuizSave) {
        return platform::rx::Throw<std::shared_ptr<UserQuizChatBean>>(std::invalid_argument("No chat save to write"));
    }
    auto write = userQuizSave->UID.empty() ? quizSituationService->NewSaveQuizChat(*userQuizSave)
                                           : quizSituationService->SaveQuizChat(*userQuizSave);
    // The id goes into the record on the main thread, where the screens read it.
    return write.ObserveOnMainThread().Select([userQuizSave](const std::string& id) {
        userQuizSave->UID = id;
        return userQuizSave;
    });
}

UserQuizChatSaveList QuizSituationRepository::OneSavePerCategory(std::vector<UserQuizChatBean> saves) {
    std::stable_sort(saves.begin(), saves.end(), [](const UserQuizChatBean& a, const UserQuizChatBean& b) {
        if (a.isDone != b.isDone) return !a.isDone;
        return a.createDate > b.createDate;
    });
    UserQuizChatSaveList kept;
    std::set<std::string> seen;
    for (UserQuizChatBean& save : saves) {
        if (seen.insert(save.situationCategory).second) kept.push_back(std::make_shared<UserQuizChatBean>(std::move(save)));
    }
    return kept;
}

} // namespace quiz

/*
 * Passes the service's streams on with their results moved to the main thread. The content reads
 * go through unchanged, while the user's saves are first reduced to one per category. Writing a
 * save is left to QuizSaveRecords, which gets the service and its two write methods.
 */
#include "quiz/situation/QuizSituationRepository.h"

#include "quiz/formcontent/QuizSaveRecords.h"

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
    // The reduction stands before ObserveOnMainThread, so it runs where the service delivers and
    // only the finished list crosses to the main thread.
    return quizSituationService->GetAllUserQuizChatSave()
        .Select([](const std::vector<UserQuizChatBean>& saves) { return OneSavePerCategory(saves); })
        .ObserveOnMainThread();
}

platform::rx::Observable<std::shared_ptr<UserQuizChatBean>> QuizSituationRepository::SaveUserQuizChatSave(
    std::shared_ptr<UserQuizChatBean> userQuizSave) {
    return QuizSaveRecords::Write(std::move(userQuizSave), *quizSituationService,
                                  &QuizSituationService::NewSaveQuizChat, &QuizSituationService::SaveQuizChat,
                                  "No chat save to write");
}

UserQuizChatSaveList QuizSituationRepository::OneSavePerCategory(std::vector<UserQuizChatBean> saves) {
    // The category id is the grouping key: with an unfinished save from Monday and a finished one
    // from Tuesday in one category, Monday's is kept.
    return QuizSaveRecords::OnePerKey(std::move(saves), &UserQuizChatBean::situationCategory);
}

} // namespace quiz

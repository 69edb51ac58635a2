/*
 * Stands between the pod and QuizTestService: it moves the reads to the main thread, reduces the
 * attempts to one per test and picks the kind of write for an attempt. The reduction and the write
 * logic come from QuizSaveRecords.
 */
#include "quiz/testcontent/QuizTestRepository.h"

#include "quiz/formcontent/QuizSaveRecords.h"

namespace quiz {

QuizTestRepository::QuizTestRepository() : quizTestService(std::make_unique<QuizTestService>()) {}

platform::rx::Observable<std::vector<QuizTestCategoryBean>> QuizTestRepository::GetQuizTestCategory() {
    return quizTestService->GetQuizTestCategory().ObserveOnMainThread();
}

platform::rx::Observable<std::vector<QuizTestQuestionBean>> QuizTestRepository::GetQuizTestQuestionList(
    const std::string& testUID) {
    return quizTestService->GetQuizTestQuestionList(testUID).ObserveOnMainThread();
}

platform::rx::Observable<UserQuizTestSaveList> QuizTestRepository::GetUserQuizTestSaveList() {
    // Select stands before ObserveOnMainThread, so the reduction is done before the switch to the
    // main thread.
    return quizTestService->GetAllUserQuizTestSave()
        .Select([](const std::vector<UserQuizTestBean>& saves) { return OneSavePerTest(saves); })
        .ObserveOnMainThread();
}

platform::rx::Observable<std::shared_ptr<UserQuizTestBean>> QuizTestRepository::SaveUserQuizTestSave(
    std::shared_ptr<UserQuizTestBean> userQuizSave) {
    return QuizSaveRecords::Write(std::move(userQuizSave), *quizTestService,
                                  &QuizTestService::NewSaveQuizTest, &QuizTestService::SaveQuizTest,
                                  "No test save to write");
}

// Attempts are grouped by the test uid they hold. An unfinished attempt from Monday wins over a
// finished one from Tuesday of the same test.
UserQuizTestSaveList QuizTestRepository::OneSavePerTest(std::vector<UserQuizTestBean> saves) {
    return QuizSaveRecords::OnePerKey(std::move(saves), &UserQuizTestBean::quizTestCategory);
}

} // namespace quiz

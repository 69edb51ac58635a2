#include "quiz/testcontent/QuizTestRepository.h"

#include "platform/rx/Factories.h"

#include <algorithm>
#include <set>
#include <stdexcept>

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
    return quizTestService->GetAllUserQuizTestSave()
        .Select([](const std::vector<UserQuizTestBean>& saves) { return OneSavePerTest(saves); })
        .ObserveOnMainThread();
}

platform::rx::Observable<std::shared_ptr<UserQuizTestBean>> QuizTestRepository::SaveUserQuizTestSave(
    std::shared_ptr<UserQuizTestBean> userQuizSave) {
    if (!userQuizSave) {
        return platform::rx::Throw<std::shared_ptr<UserQuizTestBean>>(std::invalid_argument("No test save to write"));
    }
    auto write = userQuizSave->UID.empty() ? quizTestService->NewSaveQuizTest(*userQuizSave)
                                           : quizTestService->SaveQuizTest(*userQuizSave);
    // The id goes into the record on the main thread, where the screens read it.
    return write.ObserveOnMainThread().Select([userQuizSave](const std::string& id) {
        userQuizSave->UID = id;
        return userQuizSave;
    });
}

UserQuizTestSaveList QuizTestRepository::OneSavePerTest(std::vector<UserQuizTestBean> saves) {
    std::stable_sort(saves.begin(), saves.end(), [](const UserQuizTestBean& a, const UserQuizTestBean& b) {
        if (a.isDone != b.isDone) return !a.isDone;
        return a.createDate > b.createDate;
    });
    UserQuizTestSaveList kept;
    std::set<std::string> seen;
    for (UserQuizTestBean& save : saves) {
        if (seen.insert(save.quizTestCategory).second) kept.push_back(std::make_shared<UserQuizTestBean>(std::move(save)));
    }
    return kept;
}

} // namespace quiz

#pragma once

#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"
#include "quiz/testcontent/QuizTestService.h"
#include "quiz/testcontent/UserQuizTestBean.h"

#include <memory>
#include <string>
#include <vector>

namespace quiz {

// Every test read and attempt write, delivered on the main thread. Holds nothing between calls.
class QuizTestRepository : public foundation::RepositoryProviderComponent {
public:
    QuizTestRepository();
    void Ping() override {}

    platform::rx::Observable<std::vector<QuizTestCategoryBean>> GetQuizTestCategory();
    platform::rx::Observable<std::vector<QuizTestQuestionBean>> GetQuizTestQuestionList(const std::string& testUID);
    // One attempt per test (OneSavePerTest).
    platform::rx::Observable<UserQuizTestSaveList> GetUserQuizTestSaveList();
    // An attempt without UID goes to a new document, one with UID replaces its document. Once the
    // write is done its UID is the document's id and the stream gives the same record; a failed
    // write leaves the UID as it was.
    platform::rx::Observable<std::shared_ptr<UserQuizTestBean>> SaveUserQuizTestSave(
        std::shared_ptr<UserQuizTestBean> userQuizSave);

    // A test's newest unfinished attempt, else its newest finished one; the tests with an
    // unfinished attempt first, each part newest first, equal dates in the store's order.
    static UserQuizTestSaveList OneSavePerTest(std::vector<UserQuizTestBean> saves);

private:
    std::unique_ptr<QuizTestService> quizTestService;
};

} // namespace quiz

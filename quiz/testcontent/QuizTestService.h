#pragma once

#include "platform/rx/Observable.h"
#include "quiz/testcontent/QuizTestCategoryBean.h"
#include "quiz/testcontent/QuizTestQuestionBean.h"
#include "quiz/testcontent/UserQuizTestBean.h"

#include <string>
#include <vector>

namespace platform::backend {
class Auth;
class Documents;
} // namespace platform::backend

namespace quiz {

// The tests (read only) and the user's attempts in the backend. Every stream reads or writes anew
// when subscribed and maps its result on the completing worker: a cancelled task fails with
// "Cancel", a failed one with the 2000-band ErrorObject, a document that breaks the content's
// rules fails the whole read with a plain error. Made by its repository.
class QuizTestService {
public:
    // The clients of FirebaseManager's backend app.
    QuizTestService();

    // The active tests by "order", equal orders as the store gives them.
    platform::rx::Observable<std::vector<QuizTestCategoryBean>> GetQuizTestCategory() const;
    // The active questions of a test by "order", equal orders as the store gives them.
    platform::rx::Observable<std::vector<QuizTestQuestionBean>>
    GetQuizTestQuestionList(const std::string& testUID) const;
    // Every attempt of the signed-in user, in the store's order.
    platform::rx::Observable<std::vector<UserQuizTestBean>> GetAllUserQuizTestSave() const;
    // Writes the attempt whole to a new document; the stream gives the new document's id.
    platform::rx::Observable<std::string> NewSaveQuizTest(const UserQuizTestBean& quizSave) const;
    // Replaces the document quizSave.UID whole; the stream gives that id.
    platform::rx::Observable<std::string> SaveQuizTest(const UserQuizTestBean& quizSave) const;

private:
    platform::backend::Auth& auth;
    platform::backend::Documents& db;
};

} // namespace quiz

/*
 * Names the collections and bean types of tests, questions and attempts, and leaves the reading
 * and writing to QuizContentStore. Content reads need only the document store; whatever concerns
 * the user's attempts also takes the auth client.
 */
#include "quiz/testcontent/QuizTestService.h"

#include "foundation/connection/FirebaseManager.h"
#include "quiz/formcontent/QuizContentStore.h"

namespace quiz {

using QuizContentStore::ContentOrder;

QuizTestService::QuizTestService()
    : auth(foundation::FirebaseManager::Instance().Auth()),
      db(foundation::FirebaseManager::Instance().Documents()) {}

platform::rx::Observable<std::vector<QuizTestCategoryBean>> QuizTestService::GetQuizTestCategory() const {
    return QuizContentStore::ActiveBeans<QuizTestCategoryBean, ContentOrder::ByOrder>(
        db, QuizTestCategoryBean::COLLECTION);
}

platform::rx::Observable<std::vector<QuizTestQuestionBean>>
QuizTestService::GetQuizTestQuestionList(const std::string& testUID) const {
    // For a test with uid "t1" the path is "quizTestCategory/t1/quizTestQuestions"; testUID is the
    // document id, not the numeric id.
    const std::string path = std::string(QuizTestCategoryBean::COLLECTION) + "/" + testUID + "/" +
                             QuizTestQuestionBean::COLLECTION;
    return QuizContentStore::ActiveBeans<QuizTestQuestionBean, ContentOrder::ByOrder>(db, path);
}

platform::rx::Observable<std::vector<UserQuizTestBean>> QuizTestService::GetAllUserQuizTestSave() const {
    return QuizContentStore::UserBeans<UserQuizTestBean>(auth, db, UserQuizTestBean::COLLECTION);
}

platform::rx::Observable<std::string>
QuizTestService::NewSaveQuizTest(const UserQuizTestBean& quizSave) const {
    // The flag true asks for a new document, so no id is passed. ToMap runs at this call, so later
    // changes to the bean are not part of the write.
    return QuizContentStore::WriteUserDocument(auth, db, UserQuizTestBean::COLLECTION, true, {},
                                               quizSave.ToMap());
}

platform::rx::Observable<std::string> QuizTestService::SaveQuizTest(const UserQuizTestBean& quizSave) const {
    // The flag false writes to the document named by UID, so the attempt must have been written or
    // read before.
    return QuizContentStore::WriteUserDocument(auth, db, UserQuizTestBean::COLLECTION, false, quizSave.UID,
                                               quizSave.ToMap());
}

} // namespace quiz

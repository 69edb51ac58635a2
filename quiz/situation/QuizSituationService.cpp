/*
 * Builds the backend paths of the chat-quiz content and hands them to QuizContentStore, which does
 * the reading and writing. Categories, situations and questions are nested collections, so each
 * deeper read needs the ids of the levels above it. The user's saves lie apart from the content
 * and are reached through the signed-in user, which is why those calls also pass auth.
 */
#include "quiz/situation/QuizSituationService.h"

#include "foundation/connection/FirebaseManager.h"
#include "quiz/formcontent/QuizContentStore.h"

namespace quiz {

using QuizContentStore::ContentOrder;

namespace {

// Category "c1" gives "quizSituationCategory/c1/situationList". The id goes in unchecked, so an
// empty one leaves an empty segment between two slashes.
std::string SituationListPath(const std::string& categoryUID) {
    return std::string(QuizSituationCategoryBean::COLLECTION) + "/" + categoryUID + "/" +
           QuizSituationListBean::COLLECTION;
}

} // namespace

// Only references are kept, so both clients must outlive the service and the streams it makes.
QuizSituationService::QuizSituationService()
    : auth(foundation::FirebaseManager::Instance().Auth()),
      db(foundation::FirebaseManager::Instance().Documents()) {}

platform::rx::Observable<std::vector<QuizSituationCategoryBean>>
QuizSituationService::GetSituationCategory() const {
    return QuizContentStore::ActiveBeans<QuizSituationCategoryBean, ContentOrder::ByOrder>(
        db, QuizSituationCategoryBean::COLLECTION);
}

platform::rx::Observable<std::vector<QuizSituationListBean>>
QuizSituationService::GetSituationList(const std::string& situationCategoryUID) const {
    return QuizContentStore::ActiveBeans<QuizSituationListBean, ContentOrder::ByOrder>(
        db, SituationListPath(situationCategoryUID));
}

platform::rx::Observable<std::vector<QuizChatBean>>
QuizSituationService::GetQuestionList(const std::string& situationCategoryUID,
                                      const std::string& situationUID) const {
    // The questions lie one level below their situation, so the path extends the situation list's
    // path by the situation's id and the question collection.
    const std::string path =
        SituationListPath(situationCategoryUID) + "/" + situationUID + "/" + QuizChatBean::COLLECTION;
    return QuizContentStore::ActiveBeans<QuizChatBean, ContentOrder::ByOrder>(db, path);
}

platform::rx::Observable<std::vector<UserQuizChatBean>> QuizSituationService::GetAllUserQuizChatSave() const {
    return QuizContentStore::UserBeans<UserQuizChatBean>(auth, db, UserQuizChatBean::COLLECTION);
}

platform::rx::Observable<std::string>
QuizSituationService::NewSaveQuizChat(const UserQuizChatBean& quizSave) const {
    // True with an empty id asks for a new document. ToMap runs during this call, so changes made
    // to the record before the stream is subscribed are not written.
    return QuizContentStore::WriteUserDocument(auth, db, UserQuizChatBean::COLLECTION, true, {},
                                               quizSave.ToMap());
}

platform::rx::Observable<std::string>
QuizSituationService::SaveQuizChat(const UserQuizChatBean& quizSave) const {
    // False with the record's UID names the document to replace, so the UID must already be set.
    return QuizContentStore::WriteUserDocument(auth, db, UserQuizChatBean::COLLECTION, false, quizSave.UID,
                                               quizSave.ToMap());
}

} // namespace quiz

#pragma once

#include "platform/backend/Value.h"
#include "platform/rx/Observable.h"
#include "quiz/situation/QuizChatBean.h"
#include "quiz/situation/QuizSituationCategoryBean.h"
#include "quiz/situation/QuizSituationListBean.h"
#include "quiz/situation/UserQuizChatBean.h"

#include <string>
#include <vector>

namespace platform::backend {
class Auth;
class Documents;
} // namespace platform::backend

namespace quiz {

// The chat-quiz content (read only) and the user's chat saves in the backend. Every stream reads
// or writes anew when subscribed and maps its result on the completing worker: a cancelled task
// fails with "Cancel", a failed one with the 2000-band ErrorObject, a document that breaks the
// content's rules fails the whole read with a plain error. Made by its repository.
class QuizSituationService {
public:
    // The clients of FirebaseManager's backend app.
    QuizSituationService();

    // The active categories by "order", equal orders as the store gives them.
    platform::rx::Observable<std::vector<QuizSituationCategoryBean>> GetSituationCategory() const;
    // The active situations of a category by "order".
    platform::rx::Observable<std::vector<QuizSituationListBean>>
    GetSituationList(const std::string& situationCategoryUID) const;
    // The active questions of a situation by "order".
    platform::rx::Observable<std::vector<QuizChatBean>>
    GetQuestionList(const std::string& situationCategoryUID, const std::string& situationUID) const;
    // Every chat save of the signed-in user, in the store's order.
    platform::rx::Observable<std::vector<UserQuizChatBean>> GetAllUserQuizChatSave() const;
    // Writes the save whole to a new document; the stream gives the new document's id. The
    // document is built now, from the record as it stands.
    platform::rx::Observable<std::string> NewSaveQuizChat(const UserQuizChatBean& quizSave) const;
    // Replaces the document quizSave.UID whole; the stream gives that id.
    platform::rx::Observable<std::string> SaveQuizChat(const UserQuizChatBean& quizSave) const;

private:
    platform::backend::Auth& auth;
    platform::backend::Documents& db;
};

} // namespace quiz

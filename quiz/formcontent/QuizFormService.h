#pragma once

#include "platform/rx/Observable.h"
#include "quiz/formcontent/QuizFormCategoryBean.h"
#include "quiz/formcontent/QuizFormListBean.h"
#include "quiz/formcontent/QuizFormQuestionBean.h"
#include "quiz/formcontent/UserQuizFormBean.h"

#include <string>
#include <vector>

namespace platform::backend {
class Auth;
class Documents;
} // namespace platform::backend

namespace quiz {

// The questionnaire content (read only) and the user's category saves in the backend. Every
// stream reads or writes anew when subscribed and maps its result on the completing worker: a
// cancelled task fails with "Cancel", a failed one with the 2000-band ErrorObject, a document
// that breaks the content's rules fails the whole read with a plain error. Made by its repository.
class QuizFormService {
public:
    // The clients of FirebaseManager's backend app.
    QuizFormService();

    // The active categories, in the store's order.
    platform::rx::Observable<std::vector<QuizFormCategoryBean>> GetQuizFormCategory() const;
    // The category document at a full path (a "nextQuizCategory" reference).
    platform::rx::Observable<QuizFormCategoryBean> GetQuizFormCategory(const std::string& path) const;
    // The active forms of a category by "order", equal orders as the store gives them.
    platform::rx::Observable<std::vector<QuizFormListBean>>
    GetQuizFormList(const std::string& quizFormCatagoryUID) const;
    // The active questions of a form by "order", equal orders as the store gives them.
    platform::rx::Observable<std::vector<QuizFormQuestionBean>>
    GetQuizFormQuestionList(const std::string& formCatagoryUID, const std::string& formListUID) const;
    // Every save of the signed-in user, in the store's order.
    platform::rx::Observable<std::vector<UserQuizFormBean>> GetAllUserQuizFormSave() const;
    // Writes the save whole to a new document; the stream gives the new document's id. The
    // document is built now, from the record as it stands.
    platform::rx::Observable<std::string> NewSaveQuizForm(const UserQuizFormBean& quizSave) const;
    // Replaces the document quizSave.UID whole; the stream gives that id.
    platform::rx::Observable<std::string> SaveQuizForm(const UserQuizFormBean& quizSave) const;

private:
    platform::backend::Auth& auth;
    platform::backend::Documents& db;
};

} // namespace quiz

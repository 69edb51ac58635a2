/*
 * Turns each request for questionnaire content or user saves into a backend path and hands it,
 * with the two clients, to QuizContentStore or DocumentReadExtension, which run the read or write.
 * The content is nested: categories hold forms and forms hold questions, so each deeper read needs
 * the ids of the levels above it. Between calls the service keeps just its references to the
 * clients, so no call depends on an earlier one.
 */
#include "quiz/formcontent/QuizFormService.h"

#include "foundation/connection/FirebaseManager.h"
#include "platform/backend/DocumentReference.h"
#include "platform/backend/Documents.h"
#include "points/award/DocumentReadExtension.h"
#include "quiz/formcontent/QuizContentStore.h"

#include <stdexcept>

namespace quiz {

using platform::backend::DocumentSnapshot;
using points::DocumentReadExtension;
using QuizContentStore::ContentOrder;

namespace {

// For a category "c1" this gives the category collection, "c1" and the form collection joined by
// slashes. The question path is built on top of it.
std::string FormListPath(const std::string& categoryUID) {
    return std::string(QuizFormCategoryBean::COLLECTION) + "/" + categoryUID + "/" +
           QuizFormListBean::COLLECTION;
}

} // namespace

QuizFormService::QuizFormService()
    : auth(foundation::FirebaseManager::Instance().Auth()),
      db(foundation::FirebaseManager::Instance().Documents()) {}

platform::rx::Observable<std::vector<QuizFormCategoryBean>> QuizFormService::GetQuizFormCategory() const {
    return QuizContentStore::ActiveBeans<QuizFormCategoryBean, ContentOrder::Store>(
        db, QuizFormCategoryBean::COLLECTION);
}

platform::rx::Observable<QuizFormCategoryBean>
QuizFormService::GetQuizFormCategory(const std::string& path) const {
    // The read runs at subscription, after this call has returned, so path is captured by copy;
    // the service itself is held by plain pointer and must still exist then.
    const QuizFormService* service = this;
    return DocumentReadExtension::Read<DocumentSnapshot>(
        [service, path] { return service->db.Document(path).GetSnapshotAsync(); },
        [](const DocumentSnapshot& document) {
            // A snapshot can stand for a path that has no document, so existence is tested before
            // the bean reads any field.
            if (!document.Exists()) throw std::invalid_argument("No category document at " + document.Path());
            return QuizFormCategoryBean(document);
        });
}

platform::rx::Observable<std::vector<QuizFormListBean>>
QuizFormService::GetQuizFormList(const std::string& quizFormCatagoryUID) const {
    return QuizContentStore::ActiveBeans<QuizFormListBean, ContentOrder::ByOrder>(
        db, FormListPath(quizFormCatagoryUID));
}

platform::rx::Observable<std::vector<QuizFormQuestionBean>>
QuizFormService::GetQuizFormQuestionList(const std::string& formCatagoryUID,
                                         const std::string& formListUID) const {
    const std::string path =
        FormListPath(formCatagoryUID) + "/" + formListUID + "/" + QuizFormQuestionBean::COLLECTION;
    return QuizContentStore::ActiveBeans<QuizFormQuestionBean, ContentOrder::ByOrder>(db, path);
}

platform::rx::Observable<std::vector<UserQuizFormBean>> QuizFormService::GetAllUserQuizFormSave() const {
    return QuizContentStore::UserBeans<UserQuizFormBean>(auth, db, UserQuizFormBean::COLLECTION);
}

platform::rx::Observable<std::string>
QuizFormService::NewSaveQuizForm(const UserQuizFormBean& quizSave) const {
    // The flag true with an empty id asks for a new document; SaveQuizForm passes false and the
    // save's own id.
    return QuizContentStore::WriteUserDocument(auth, db, UserQuizFormBean::COLLECTION, true, {},
                                               quizSave.ToMap());
}

platform::rx::Observable<std::string> QuizFormService::SaveQuizForm(const UserQuizFormBean& quizSave) const {
    return QuizContentStore::WriteUserDocument(auth, db, UserQuizFormBean::COLLECTION, false, quizSave.UID,
                                               quizSave.ToMap());
}

} // namespace quiz

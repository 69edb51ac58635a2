#include "quiz/formcontent/QuizFormService.h"

#include "foundation/connection/FirebaseManager.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "platform/backend/Auth.h"
#include "platform/backend/CollectionReference.h"
#include "platform/backend/DocumentReference.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Query.h"
#include "platform/backend/QuerySnapshot.h"
#include "points/award/DocumentReadExtension.h"
#include "quiz/formcontent/QuizSnapshotBeans.h"

#include <algorithm>
#include <stdexcept>

namespace quiz {

using platform::backend::DocumentSnapshot;
using platform::backend::QuerySnapshot;
using platform::backend::Value;
using points::DocumentReadExtension;

namespace {

std::string FormListPath(const std::string& categoryUID) {
    return std::string(QuizFormCategoryBean::COLLECTION) + "/" + categoryUID + "/" + QuizFormListBean::COLLECTION;
}

} // namespace

QuizFormService::QuizFormService()
    : auth(foundation::FirebaseManager::Instance().Auth()), db(foundation::FirebaseManager::Instance().Documents()) {}

std::string QuizFormService::SaveCollectionPath() const {
    auto account = auth.CurrentUser();
    if (!account) std::rethrow_exception(foundation::BackendErrorExtension::CannotLogin());
    return "users/" + account->uid + "/" + UserQuizFormBean::COLLECTION;
}

platform::rx::Observable<std::vector<QuizFormCategoryBean>> QuizFormService::GetQuizFormCategory() const {
    const QuizFormService* service = this;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service] {
            return service->db.Collection(QuizFormCategoryBean::COLLECTION).WhereEqualTo("isActive", Value(true)).GetSnapshotAsync();
        },
        [](const QuerySnapshot& snapshot) { return SnapshotBeans<QuizFormCategoryBean>(snapshot); });
}

platform::rx::Observable<QuizFormCategoryBean> QuizFormService::GetQuizFormCategory(const std::string& path) const {
    const QuizFormService* service = this;
    return DocumentReadExtension::Read<DocumentSnapshot>(
        [service, path] { return service->db.Document(path).GetSnapshotAsync(); },
        [](const DocumentSnapshot& document) {
            if (!document.Exists()) throw std::invalid_argument("No category document at " + document.Path());
            return QuizFormCategoryBean(document);
        });
}

platform::rx::Observable<std::vector<QuizFormListBean>> QuizFormService::GetQuizFormList(
    const std::string& quizFormCatagoryUID) const {
    const QuizFormService* service = this;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service, quizFormCatagoryUID] {
            return service->db.Collection(FormListPath(quizFormCatagoryUID)).WhereEqualTo("isActive", Value(true)).GetSnapshotAsync();
        },
        [](const QuerySnapshot& snapshot) { return ByOrder(SnapshotBeans<QuizFormListBean>(snapshot)); });
}

platform::rx::Observable<std::vector<QuizFormQuestionBean>> QuizFormService::GetQuizFormQuestionList(
    const std::string& formCatagoryUID, const std::string& formListUID) const {
    const QuizFormService* service = this;
    const std::string path = FormListPath(formCatagoryUID) + "/" + formListUID + "/" + QuizFormQuestionBean::COLLECTION;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service, path] { return service->db.Collection(path).WhereEqualTo("isActive", Value(true)).GetSnapshotAsync(); },
        [](const QuerySnapshot& snapshot) { return ByOrder(SnapshotBeans<QuizFormQuestionBean>(snapshot)); });
}

platform::rx::Observable<std::vector<UserQuizFormBean>> QuizFormService::GetAllUserQuizFormSave() const {
    const QuizFormService* service = this;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service] { return service->db.Collection(service->SaveCollectionPath()).GetSnapshotAsync(); },
        [](const QuerySnapshot& snapshot) { return SnapshotBeans<UserQuizFormBean>(snapshot); });
}

platform::rx::Observable<std::string> QuizFormService::NewSaveQuizForm(const UserQuizFormBean& quizSave) const {
    return Write(true, {}, quizSave.ToMap());
}

platform::rx::Observable<std::string> QuizFormService::SaveQuizForm(const UserQuizFormBean& quizSave) const {
    return Write(false, quizSave.UID, quizSave.ToMap());
}

platform::rx::Observable<std::string> QuizFormService::Write(bool isNew, std::string id,
                                                             platform::backend::ValueMap document) const {
    const QuizFormService* service = this;
    // The id of the document written, known once the task has started.
    auto written = std::make_shared<std::string>(std::move(id));
    return DocumentReadExtension::Read<platform::backend::Unit>(
        [service, isNew, written, document] {
            platform::backend::CollectionReference saves = service->db.Collection(service->SaveCollectionPath());
            platform::backend::DocumentReference target = isNew ? saves.Document() : saves.Document(*written);
            *written = target.Id();
            return target.SetAsync(document);
        },
        [written](const platform::backend::Unit&) { return *written; });
}

} // namespace quiz

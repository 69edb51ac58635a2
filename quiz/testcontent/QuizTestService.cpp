#include "quiz/testcontent/QuizTestService.h"

#include "foundation/connection/FirebaseManager.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "platform/backend/Auth.h"
#include "platform/backend/CollectionReference.h"
#include "platform/backend/DocumentReference.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Query.h"
#include "points/award/DocumentReadExtension.h"
#include "quiz/formcontent/QuizSnapshotBeans.h"

#include <memory>

namespace quiz {

using platform::backend::QuerySnapshot;
using platform::backend::Value;
using points::DocumentReadExtension;

QuizTestService::QuizTestService()
    : auth(foundation::FirebaseManager::Instance().Auth()), db(foundation::FirebaseManager::Instance().Documents()) {}

std::string QuizTestService::SaveCollectionPath() const {
    auto account = auth.CurrentUser();
    if (!account) std::rethrow_exception(foundation::BackendErrorExtension::CannotLogin());
    return "users/" + account->uid + "/" + UserQuizTestBean::COLLECTION;
}

platform::rx::Observable<std::vector<QuizTestCategoryBean>> QuizTestService::GetQuizTestCategory() const {
    const QuizTestService* service = this;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service] {
            return service->db.Collection(QuizTestCategoryBean::COLLECTION).WhereEqualTo("isActive", Value(true)).GetSnapshotAsync();
        },
        [](const QuerySnapshot& snapshot) { return ByOrder(SnapshotBeans<QuizTestCategoryBean>(snapshot)); });
}

platform::rx::Observable<std::vector<QuizTestQuestionBean>> QuizTestService::GetQuizTestQuestionList(
    const std::string& testUID) const {
    const QuizTestService* service = this;
    const std::string path = std::string(QuizTestCategoryBean::COLLECTION) + "/" + testUID + "/" + QuizTestQuestionBean::COLLECTION;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service, path] { return service->db.Collection(path).WhereEqualTo("isActive", Value(true)).GetSnapshotAsync(); },
        [](const QuerySnapshot& snapshot) { return ByOrder(SnapshotBeans<QuizTestQuestionBean>(snapshot)); });
}

platform::rx::Observable<std::vector<UserQuizTestBean>> QuizTestService::GetAllUserQuizTestSave() const {
    const QuizTestService* service = this;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service] { return service->db.Collection(service->SaveCollectionPath()).GetSnapshotAsync(); },
        [](const QuerySnapshot& snapshot) { return SnapshotBeans<UserQuizTestBean>(snapshot); });
}

platform::rx::Observable<std::string> QuizTestService::NewSaveQuizTest(const UserQuizTestBean& quizSave) const {
    return Write(true, {}, quizSave.ToMap());
}

platform::rx::Observable<std::string> QuizTestService::SaveQuizTest(const UserQuizTestBean& quizSave) const {
    return Write(false, quizSave.UID, quizSave.ToMap());
}

platform::rx::Observable<std::string> QuizTestService::Write(bool isNew, std::string id,
                                                             platform::backend::ValueMap document) const {
    const QuizTestService* service = this;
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

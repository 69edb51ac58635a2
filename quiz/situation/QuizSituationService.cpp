#include "quiz/situation/QuizSituationService.h"

#include "foundation/connection/FirebaseManager.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "platform/backend/Auth.h"
#include "platform/backend/CollectionReference.h"
#include "platform/backend/DocumentReference.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Query.h"
#include "platform/backend/QuerySnapshot.h"
#include "points/award/DocumentReadExtension.h"

#include <algorithm>
#include <memory>

namespace quiz {

using platform::backend::DocumentSnapshot;
using platform::backend::QuerySnapshot;
using platform::backend::Value;
using points::DocumentReadExtension;

namespace {

// The active documents of a collection as beans, by "order" (stable).
template <class Bean> std::vector<Bean> ActiveByOrder(const QuerySnapshot& snapshot) {
    std::vector<Bean> list;
    list.reserve(snapshot.Count());
    for (const DocumentSnapshot& document : snapshot.Documents()) list.emplace_back(document);
    std::stable_sort(list.begin(), list.end(), [](const Bean& a, const Bean& b) { return a.order < b.order; });
    return list;
}

std::string SituationListPath(const std::string& categoryUID) {
    return std::string(QuizSituationCategoryBean::COLLECTION) + "/" + categoryUID + "/" + QuizSituationListBean::COLLECTION;
}

} // namespace

QuizSituationService::QuizSituationService()
    : auth(foundation::FirebaseManager::Instance().Auth()), db(foundation::FirebaseManager::Instance().Documents()) {}

std::string QuizSituationService::SaveCollectionPath() const {
    auto account = auth.CurrentUser();
    if (!account) std::rethrow_exception(foundation::BackendErrorExtension::CannotLogin());
    return "users/" + account->uid + "/" + UserQuizChatBean::COLLECTION;
}

platform::rx::Observable<std::vector<QuizSituationCategoryBean>> QuizSituationService::GetSituationCategory() const {
    const QuizSituationService* service = this;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service] {
            return service->db.Collection(QuizSituationCategoryBean::COLLECTION)
                .WhereEqualTo("isActive", Value(true))
                .GetSnapshotAsync();
        },
        [](const QuerySnapshot& snapshot) { return ActiveByOrder<QuizSituationCategoryBean>(snapshot); });
}

platform::rx::Observable<std::vector<QuizSituationListBean>> QuizSituationService::GetSituationList(
    const std::string& situationCategoryUID) const {
    const QuizSituationService* service = this;
    const std::string path = SituationListPath(situationCategoryUID);
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service, path] { return service->db.Collection(path).WhereEqualTo("isActive", Value(true)).GetSnapshotAsync(); },
        [](const QuerySnapshot& snapshot) { return ActiveByOrder<QuizSituationListBean>(snapshot); });
}

platform::rx::Observable<std::vector<QuizChatBean>> QuizSituationService::GetQuestionList(
    const std::string& situationCategoryUID, const std::string& situationUID) const {
    const QuizSituationService* service = this;
    const std::string path = SituationListPath(situationCategoryUID) + "/" + situationUID + "/" + QuizChatBean::COLLECTION;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service, path] { return service->db.Collection(path).WhereEqualTo("isActive", Value(true)).GetSnapshotAsync(); },
        [](const QuerySnapshot& snapshot) { return ActiveByOrder<QuizChatBean>(snapshot); });
}

platform::rx::Observable<std::vector<UserQuizChatBean>> QuizSituationService::GetAllUserQuizChatSave() const {
    const QuizSituationService* service = this;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service] { return service->db.Collection(service->SaveCollectionPath()).GetSnapshotAsync(); },
        [](const QuerySnapshot& snapshot) {
            std::vector<UserQuizChatBean> saves;
            saves.reserve(snapshot.Count());
            for (const DocumentSnapshot& document : snapshot.Documents()) saves.emplace_back(document);
            return saves;
        });
}

platform::rx::Observable<std::string> QuizSituationService::NewSaveQuizChat(const UserQuizChatBean& quizSave) const {
    return Write(true, {}, quizSave.ToMap());
}

platform::rx::Observable<std::string> QuizSituationService::SaveQuizChat(const UserQuizChatBean& quizSave) const {
    return Write(false, quizSave.UID, quizSave.ToMap());
}

platform::rx::Observable<std::string> QuizSituationService::Write(bool isNew, std::string id,
                                                                  platform::backend::ValueMap document) const {
    const QuizSituationService* service = this;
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

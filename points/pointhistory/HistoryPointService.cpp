/*
 * Reads the signed-in user's point history and turns each document into a record. The query and
 * the conversion are handed to the shared read helper as two functions, so subscribers get
 * finished records.
 */
#include "points/pointhistory/HistoryPointService.h"

#include "foundation/connection/FirebaseManager.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "points/award/DocumentReadExtension.h"

namespace points {

using platform::backend::QuerySnapshot;

HistoryPointService::HistoryPointService()
    : auth(foundation::FirebaseManager::Instance().Auth()), db(foundation::FirebaseManager::Instance().Documents()) {}

platform::rx::Observable<std::vector<HistoryPointBean>> HistoryPointService::GetAllHistoryPointList() const {
    // The query function keeps this pointer, so the service must outlive the read; the repository
    // owns it.
    const HistoryPointService* service = this;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service] { return service->GetHistoryPointListData(); }, [](const QuerySnapshot& snapshot) {
            std::vector<HistoryPointBean> list;
            list.reserve(snapshot.Count());
            for (const auto& document : snapshot.Documents()) {
                // The record's constructor throws on a bad field, so one bad document fails the
                // whole list.
                list.emplace_back(document);
            }
            return list;
        });
}

platform::backend::Task<QuerySnapshot> HistoryPointService::GetHistoryPointListData() const {
    // The path holds the user's id, so without a signed-in user there is nothing to query.
    auto user = auth.CurrentUser();
    if (!user) {
        std::rethrow_exception(foundation::BackendErrorExtension::CannotLogin());
    }
    return db.Collection("users/" + user->uid + "/" + COLLECTION).GetSnapshotAsync();
}

} // namespace points

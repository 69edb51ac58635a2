/*
 * Reads the two balance documents and maps them to records. The Observable methods give
 * DocumentReadExtension a step that starts the read and a mapper for the snapshot, while the Task
 * methods return the raw read. An exception in a mapper means no partial result is produced.
 */
#include "points/balance/BalanceService.h"

#include "foundation/connection/FirebaseManager.h"
#include "points/award/DocumentReadExtension.h"

namespace points {

using platform::backend::DocumentSnapshot;

BalanceService::BalanceService()
    : auth(foundation::FirebaseManager::Instance().Auth()), db(foundation::FirebaseManager::Instance().Documents()) {}

platform::rx::Observable<std::vector<BalanceData>> BalanceService::GetAllBalanceListData() const {
    // Capturing the client's address instead of this means the lambda does not depend on the
    // service's lifetime, only on the client's.
    platform::backend::Documents* documents = &db;
    return DocumentReadExtension::Read<DocumentSnapshot>(
        [documents] { return documents->Document(BALANCE_POINT_PATH).GetSnapshotAsync(); }, &MapBalanceList);
}

platform::rx::Observable<PersonalizeTimeBean> BalanceService::GetAllPersonalizeTimeData() const {
    platform::backend::Documents* documents = &db;
    return DocumentReadExtension::Read<DocumentSnapshot>(
        [documents] { return documents->Document(PERSONALIZE_TIME_PATH).GetSnapshotAsync(); },
        [](const DocumentSnapshot& document) { return PersonalizeTimeBean(document.ToDictionary()); });
}

platform::backend::Task<DocumentSnapshot> BalanceService::GetBalanceListData() const {
    return db.Document(BALANCE_POINT_PATH).GetSnapshotAsync();
}

platform::backend::Task<DocumentSnapshot> BalanceService::GetPersonalizeTimeData() const {
    return db.Document(PERSONALIZE_TIME_PATH).GetSnapshotAsync();
}

std::vector<BalanceData> BalanceService::MapBalanceList(const DocumentSnapshot& document) {
    std::vector<BalanceData> list;
    for (const auto& [key, value] : document.ToDictionary()) {
        // The BalanceData constructor throws on a bad rule, so one faulty field costs the whole
        // list, not just its own entry.
        list.emplace_back(key, value);
    }
    return list;
}

} // namespace points

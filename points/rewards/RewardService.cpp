/*
 * Queries the published rewards and maps the snapshot to beans through DocumentReadExtension,
 * which is given the query and the mapping as two functions.
 */
#include "points/rewards/RewardService.h"

#include "foundation/connection/FirebaseManager.h"
#include "points/award/DocumentReadExtension.h"

namespace points {

using platform::backend::QuerySnapshot;

RewardService::RewardService()
    : auth(foundation::FirebaseManager::Instance().Auth()), db(foundation::FirebaseManager::Instance().Documents()) {}

platform::rx::Observable<std::vector<RewardBean>> RewardService::GetAllRewardList() const {
    // The query function keeps this bare pointer, so the service must outlive the read.
    const RewardService* service = this;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service] { return service->GetAllRewardListData(); }, [](const QuerySnapshot& snapshot) {
            std::vector<RewardBean> list;
            list.reserve(snapshot.Count());
            for (const auto& document : snapshot.Documents()) {
                // The bean's constructor throws on a malformed document, so a single bad one
                // leaves the mapping without a list instead of being skipped.
                list.emplace_back(document);
            }
            return list;
        });
}

// The filter value comes from the same name table that RewardBean parses with, so the query and
// the mapping agree on the spelling.
platform::backend::Task<QuerySnapshot> RewardService::GetAllRewardListData() const {
    return db.Collection(COLLECTION)
        .WhereEqualTo("status", platform::backend::Value(std::string(DATA_STATUS_NAMES.Of(DataStatus::Published))))
        .GetSnapshotAsync();
}

} // namespace points

/*
 * Reads the counters collection of the current user and maps its documents to records. The account
 * is looked up when the read starts, not when the service is made, so a later sign-in is picked
 * up.
 */
#include "points/balance/UserRewardPointService.h"

#include "foundation/connection/FirebaseManager.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "points/award/DocumentReadExtension.h"

namespace points {

using platform::backend::QuerySnapshot;

UserRewardPointService::UserRewardPointService()
    : auth(foundation::FirebaseManager::Instance().Auth()), db(foundation::FirebaseManager::Instance().Documents()) {}

platform::rx::Observable<std::vector<UserRewardPointBean>> UserRewardPointService::GetAllUserRewardPointList() const {
    // Captured as a raw pointer, so the service has to outlive the start of the read.
    const UserRewardPointService* service = this;
    return DocumentReadExtension::Read<QuerySnapshot>(
        [service] { return service->GetUserRewardPointBeanListData(); }, [](const QuerySnapshot& snapshot) {
            std::vector<UserRewardPointBean> list;
            list.reserve(snapshot.Count());
            for (const auto& document : snapshot.Documents()) {
                // A malformed document throws here and the whole list is dropped.
                list.emplace_back(document);
            }
            return list;
        });
}

platform::backend::Task<QuerySnapshot> UserRewardPointService::GetUserRewardPointBeanListData() const {
    auto user = auth.CurrentUser();
    // Must come before the path is built, which dereferences user.
    if (!user) {
        // The path needs the account's id; the app awards points only after sign-in.
        std::rethrow_exception(foundation::BackendErrorExtension::CannotLogin());
    }
    // A uid of "u1" reads "users/u1/userRewardPoints".
    return db.Collection("users/" + user->uid + "/" + COLLECTION).GetSnapshotAsync();
}

} // namespace points

#pragma once

#include "platform/backend/Auth.h"
#include "platform/backend/Documents.h"
#include "platform/backend/QuerySnapshot.h"
#include "platform/backend/Task.h"
#include "platform/rx/Observable.h"
#include "points/balance/UserRewardPointBean.h"

#include <vector>

namespace points {

// Reads the signed-in user's award counters.
class UserRewardPointService {
public:
    UserRewardPointService();

    // One record per document of "users/{uid}/userRewardPoints", in the store's order. Nobody
    // signed in: ErrorObject 2000 "Cannot Login".
    platform::rx::Observable<std::vector<UserRewardPointBean>> GetAllUserRewardPointList() const;
    // The bare read of the whole collection.
    platform::backend::Task<platform::backend::QuerySnapshot> GetUserRewardPointBeanListData() const;

    static constexpr const char* COLLECTION = "userRewardPoints";

private:
    platform::backend::Auth& auth;
    platform::backend::Documents& db;
};

} // namespace points

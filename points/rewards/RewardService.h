#pragma once

#include "platform/backend/Auth.h"
#include "platform/backend/Documents.h"
#include "platform/backend/QuerySnapshot.h"
#include "platform/backend/Task.h"
#include "platform/rx/Observable.h"
#include "points/rewards/RewardBean.h"

#include <vector>

namespace points {

// Reads the published rewards. Made by its repository.
class RewardService {
public:
    static constexpr const char* COLLECTION = "rewards";

    // The clients of FirebaseManager's backend app.
    RewardService();

    // One bean per published document, in the store's order; mapped on the worker.
    platform::rx::Observable<std::vector<RewardBean>> GetAllRewardList() const;
    // "rewards" where "status" == "Published"; no order, no limit.
    platform::backend::Task<platform::backend::QuerySnapshot> GetAllRewardListData() const;

private:
    platform::backend::Auth& auth;
    platform::backend::Documents& db;
};

} // namespace points

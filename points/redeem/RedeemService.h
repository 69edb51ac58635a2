#pragma once

#include "platform/backend/Auth.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Functions.h"
#include "platform/backend/QuerySnapshot.h"
#include "platform/backend/Task.h"
#include "platform/backend/Value.h"
#include "platform/rx/Observable.h"
#include "points/redeem/RedeemBean.h"

#include <string>
#include <vector>

namespace points {

// The user's redeems and the redeem call. Made by its repository.
class RedeemService {
public:
    static constexpr const char* COLLECTION = "userRedeems";
    static constexpr const char* FUNCTION_NAME = "v1_rewardRedeem";

    // The clients of FirebaseManager's backend app, functions in its region.
    RedeemService();

    // Every record of "users/<uid>/userRedeems", in the store's order; mapped on the worker.
    platform::rx::Observable<std::vector<RedeemBean>> GetRedeemList() const;
    platform::backend::Task<platform::backend::QuerySnapshot> GetRedeemListData() const;

    // The redeem code as text; failures in the 3100 band.
    platform::rx::Observable<std::string> RedeemReward(const std::string& rewardUniqueID) const;
    platform::backend::Task<platform::backend::Value> CallRewardRedeem(const std::string& rewardUniqueID) const;

    // The call's outcome on the worker: "Cancel", ErrorObject(3100 + code), or data's text.
    static std::string ResultTask(const platform::backend::Task<platform::backend::Value>& task);

private:
    platform::backend::Auth& auth;
    platform::backend::Documents& db;
    platform::backend::Functions& functions;
};

} // namespace points

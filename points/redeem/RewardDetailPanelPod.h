#pragma once

#include "platform/rx/Observable.h"

#include <string>

namespace points {

class RedeemRepository;

// The detail view's own helper: the redeem call.
class RewardDetailPanelPod {
public:
    RewardDetailPanelPod();

    // The redeem code, delivered on the main thread.
    platform::rx::Observable<std::string> RedeemReward(const std::string& rewardUniqueID);

private:
    RedeemRepository& redeemRepository;
};

} // namespace points

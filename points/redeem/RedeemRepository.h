#pragma once

#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"
#include "points/redeem/RedeemBean.h"
#include "points/redeem/RedeemService.h"

#include <memory>
#include <string>
#include <vector>

namespace points {

// The user's redeems and the redeem call, delivered on the main thread; nothing is kept.
class RedeemRepository : public foundation::RepositoryProviderComponent {
public:
    RedeemRepository();
    void Ping() override {}

    platform::rx::Observable<std::vector<RedeemBean>> GetRedeemList();
    platform::rx::Observable<std::string> RedeemReward(const std::string& rewardUniqueID);

private:
    std::unique_ptr<RedeemService> redeemService;
};

} // namespace points

#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "points/award/RewardPointType.h"
#include "points/balance/UserRewardPointBean.h"
#include "points/balance/UserRewardPointRepository.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace points {

// The user's award counters for the award: the provider's repository, and the last list it gave.
class UserRewardPointPod : public foundation::PodProviderComponent {
public:
    UserRewardPointPod();
    void Ping() override {}

    platform::rx::Observable<std::vector<UserRewardPointBean>> GetAllUserRewardPointList(bool fetch);
    // The first counter of that kind whose reference is exactly reference (case-sensitive);
    // nullopt when there is none.
    platform::rx::Observable<std::optional<UserRewardPointBean>> GetUserRewardPoint(RewardPointType type,
                                                                                   std::string reference);

    const std::vector<UserRewardPointBean>& userRewardPointList() const { return *lastList; }

private:
    std::shared_ptr<std::vector<UserRewardPointBean>> lastList = std::make_shared<std::vector<UserRewardPointBean>>();
    UserRewardPointRepository& userRewardPointRepository;
};

} // namespace points

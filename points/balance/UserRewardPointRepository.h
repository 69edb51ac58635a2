#pragma once

#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"
#include "points/balance/UserRewardPointBean.h"
#include "points/balance/UserRewardPointService.h"

#include <memory>
#include <vector>

namespace points {

// The award counters, read from the backend at every request (no copy kept), delivered on the
// main thread.
class UserRewardPointRepository : public foundation::RepositoryProviderComponent {
public:
    UserRewardPointRepository();
    void Ping() override {}

    // fetch is accepted for symmetry and ignored: every award decides on the current counters.
    platform::rx::Observable<std::vector<UserRewardPointBean>> GetAllUserRewardPointList(bool fetch);

private:
    std::unique_ptr<UserRewardPointService> userRewardPointService;
};

} // namespace points
